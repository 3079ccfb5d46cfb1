/*
 * Keeps one collider, and the rigid body beside it if there is one, in step with an object in
 * Bullet's world. Before a step it settles the collider's role, updates shape, pose and filter,
 * and loads a dynamic body's properties. After the step it reads velocities and pose back. The
 * filter holds what Bullet was last told, and the other methods go by the role in it.
 */
#include "engine/physics/ColliderProxy.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

/// The sphere swept along a fast body's path is this much of what fits inside it, so that the body comes to a
/// halt just within what it hits, and the next step finds a real contact to bounce off.
constexpr float SweptShare = 0.8f;

/// A trigger that shifts by less, as rounding does on a change of parent, has not been moved.
constexpr float LeastTriggerMove = 1e-3f;

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider, btDiscreteDynamicsWorld& world)
    : _collider(collider),
      _sourceId(collider.InstanceId()),
      _shape(_volume),
      _object(0, nullptr, &_shape.Get()),
      _world(world) {
    _object.setUserPointer(this);
    _object.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

ColliderProxy::~ColliderProxy() {
    Refile({});
}

bool ColliderProxy::IsPresent() {
    return CurrentRole() != Role::Absent;
}

bool ColliderProxy::CanMeet(const ColliderProxy& other) const {
    const Filter& a = _filter;
    const Filter& b = other._filter;
    if (!(a.collidesWith & b.layer) || !(b.collidesWith & a.layer)) return false;
    // A trigger needs a body on either side, and a kinematic one will do. Two solids need a
    // dynamic one.
    if (a.isTrigger || b.isTrigger) return a.role != Role::Scenery || b.role != Role::Scenery;
    return a.role == Role::Dynamic || b.role == Role::Dynamic;
}

bool ColliderProxy::Ignores(const ColliderProxy& other) const {
    return !_collider || !other._collider || _collider->Ignores(*other._collider) ||
           other._collider->Ignores(*_collider);
}

void ColliderProxy::BeforeStep(int& lastStamp) {
    const Role role = CurrentRole();
    if (role == Role::Absent) return Refile({});

    SceneObject& object = _collider->Object();
    if (role == Role::Dynamic) {
        if (_filter.role != Role::Dynamic) _body->_pose.Reset(object);
        // Drawing may have left the object at a blend of two steps. It has to be back at the
        // latest pose before its volume is read below.
        _body->_pose.Show(object, 1);
    }

    const Volume before = std::exchange(_volume, _collider->WorldVolume());
    const bool triggerMoved = _collider->isTrigger && role == Role::Scenery &&
                              Distance(_volume.center, before.center) > LeastTriggerMove;
    if (triggerMoved || _filter.role == Role::Absent) _stamp = ++lastStamp;

    if (_volume.halfCore != before.halfCore || _volume.radius != before.radius) {
        _shape.Resize(_volume);
        // Resizing may have replaced the shape that Bullet points to.
        _object.setCollisionShape(&_shape.Get());
    }
    const bool changed = _volume != before || role != _filter.role || role == Role::Dynamic;
    if (changed) _object.setCenterOfMassTransform(PoseOf(_volume));
    // The shape's type is included because Bullet picks a pair's algorithm by it and keeps that: a
    // capsule that shrinks to a sphere needs new pairs.
    Refile({role, _collider->isTrigger, LayerMask::Only(object.layer).bits, _collider->collidesWith.bits,
            _shape.Get().getShapeType()});
    // Bullet skips the bounds of sleeping objects, as scenery is here, so a moved one is updated
    // by hand.
    if (changed) _world.updateSingleAabb(&_object);
    if (role == Role::Dynamic) Load(*_body);
}

void ColliderProxy::BeforeSolving() {
    // Contacts have just been reported, and this carries over a velocity that was changed
    // meanwhile.
    if (const RigidBody* body = SimulatedBody()) _object.setLinearVelocity(ToBullet(body->_velocity));
}

void ColliderProxy::NoteImpact() {
    if (RigidBody* body = SimulatedBody()) body->facesVelocity = false;
}

void ColliderProxy::AfterStep() {
    RigidBody* body = SimulatedBody();
    if (!body) return;
    body->_velocity = FromBullet(_object.getLinearVelocity());
    body->_spin = FromBullet(_object.getAngularVelocity());

    // A body at rest has no direction to face and keeps the rotation Bullet gave it.
    const bool faces = body->facesVelocity && Normalized(body->_velocity) != Vec3(0);
    const Quat rotation = faces ? LookRotation(body->_velocity) : FromBullet(_object.getOrientation());
    const Vec3 center = FromBullet(_object.getCenterOfMassPosition());
    // Bullet's pose is that of the collider's centre. With an offset of (0, 1, 0), no rotation and
    // the centre at height 5, the object goes to height 4.
    body->_pose.Advance(body->Object(), center - rotation * _centerOffset, rotation);
}

void ColliderProxy::Show(float fraction) {
    if (RigidBody* body = SimulatedBody()) body->_pose.Show(body->Object(), fraction);
}

ColliderProxy::Role ColliderProxy::CurrentRole() {
    if (!_collider || _collider->IsDoomed()) return Role::Absent;

    const SceneObject& object = _collider->Object();
    // The search is repeated only when the number of components has changed.
    if (std::exchange(_componentsSearched, object.ComponentCount()) != object.ComponentCount()) {
        _body = object.Find<RigidBody>();
    }
    if (!_body || !_body->IsEnabled()) return Role::Scenery;
    if (!_body->IsKinematic()) return Role::Dynamic;
    return _body->isProjectile ? Role::Absent : Role::Kinematic;
}

RigidBody* ColliderProxy::SimulatedBody() const {
    // The role dates from the start of the step, so the body is checked again in case it has since
    // gone or turned kinematic.
    const bool simulated = _filter.role == Role::Dynamic && _collider && _body && !_body->IsKinematic();
    return simulated ? _body.Get() : nullptr;
}

void ColliderProxy::Refile(const Filter& filter) {
    if (filter == _filter) return;
    if (_filter.role != Role::Absent) _world.removeRigidBody(&_object);
    // Set ahead of `addRigidBody`, which may already ask `CanMeet` about new pairs.
    _filter = filter;
    if (filter.role == Role::Absent) return;

    // To Bullet a kinematic body is scenery too: it would read a teleport as a huge velocity.
    const bool dynamic = filter.role == Role::Dynamic;
    _object.setMassProps(0, {0, 0, 0});
    _object.updateInertiaTensor();
    _object.setLinearVelocity({0, 0, 0});
    _object.setAngularVelocity({0, 0, 0});
    // This follows `setMassProps`, which marks an object without mass as static, and precedes
    // `addRigidBody`, which lists moving bodies by that flag.
    _object.setCollisionFlags((dynamic ? 0 : btCollisionObject::CF_STATIC_OBJECT) |
                              (filter.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    _object.forceActivationState(dynamic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);

    // Bullet multiplies the two sides' values, so these leave the choice to the dynamic side.
    _object.setRestitution(1);
    _object.setFriction(1);
    _world.addRigidBody(&_object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

void ColliderProxy::Load(RigidBody& body) {
    _centerOffset = _collider->center * body.Object().Scale();

    btVector3 inertia;
    _shape.Get().calculateLocalInertia(body.mass, inertia);
    _object.setMassProps(body.mass, inertia);
    _object.updateInertiaTensor();
    _object.setGravity(ToBullet(body.useGravity ? Physics::Gravity : Vec3(0)));
    _object.setRestitution(body.bounciness);
    _object.setFriction(body.friction);
    _object.setCcdSweptSphereRadius(_shape.InnerRadius() * SweptShare);
    // With an inner radius of 0.5, a body is swept once it moves more than 0.4 in a step.
    _object.setCcdMotionThreshold(_shape.InnerRadius() * SweptShare);

    // Dividing slows a body without ever turning it back, however large the drag: 5 with a step of
    // 0.02 divides by 1.1.
    body._velocity /= 1 + body.drag * Time::FixedStep;
    body._spin /= 1 + body.angularDrag * Time::FixedStep;
    _object.setLinearVelocity(ToBullet(body._velocity));
    _object.setAngularVelocity(ToBullet(body._spin));
}

}  // namespace Engine
