#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/BulletShape.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

class btDiscreteDynamicsWorld;

namespace Engine {

/// Stands for one collider in Bullet's world, for one spell of being active. It changes that world only in
/// `BeforeStep` and its destructor, which is what lets contact callbacks change the scene in mid-step.
class ColliderProxy {
public:
    ColliderProxy(Collider& collider, btDiscreteDynamicsWorld& world);
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;
    ~ColliderProxy();

    static ColliderProxy& Of(const btCollisionObject& object) {
        return *static_cast<ColliderProxy*>(object.getUserPointer());
    }

    /// Null once retired.
    Collider* Source() const { return _collider.Get(); }
    int SourceId() const { return _sourceId; }
    void Retire() { _collider = nullptr; }

    /// Whether anything can touch or find the collider at this moment.
    bool IsPresent();

    bool IsTrigger() const { return _filter.isTrigger; }

    /// Changes when everything that the collider touches has to count as new.
    int Stamp() const { return _stamp; }

    /// By kind and layer, which hold for a whole step.
    bool CanMeet(const ColliderProxy& other) const;

    /// Can change in mid-step.
    bool Ignores(const ColliderProxy& other) const;

    /// Brings Bullet up to date with the scene, drawing any new stamp from the counter.
    void BeforeStep(int& lastStamp);

    /// Hands over the velocity after the contact callbacks have had their say.
    void BeforeSolving();

    void NoteImpact();
    void AfterStep();

    /// See `BodyPose::Show`.
    void Show(float fraction);

private:
    enum class Role { Absent, Scenery, Kinematic, Dynamic };

    /// Bullet files an object by these, so a change means leaving its world and entering again.
    struct Filter {
        Role role = Role::Absent;
        bool isTrigger = false;
        std::uint32_t layer = 0;
        std::uint32_t collidesWith = 0;
        int shapeType = 0;

        bool operator==(const Filter&) const = default;
    };

    Role CurrentRole();
    RigidBody* SimulatedBody() const;
    void Refile(const Filter& filter);
    void Load(RigidBody& body);

    Ref<Collider> _collider;
    int _sourceId;
    Ref<RigidBody> _body;
    int _componentsSearched = 0;
    int _stamp = 0;
    Filter _filter;
    Volume _volume;
    Vec3 _centerOffset{0};  ///< From the object's position, along its own axes.
    BulletShape _shape;
    btRigidBody _object;
    btDiscreteDynamicsWorld& _world;
};

}  // namespace Engine
