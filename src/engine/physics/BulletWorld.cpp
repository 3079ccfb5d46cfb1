#include "engine/physics/BulletWorld.h"

#include "engine/physics/ColliderProxy.h"

namespace Engine {
namespace {

/// Bullet's own pools take megabytes. A busier scene than this falls back on the heap.
constexpr int PooledPairs = 512;

/// Units per second. Below this a body settles instead of bouncing for ever.
constexpr float SlowestBounce = 1;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
    return info;
}

const ColliderProxy& ProxyOf(const btBroadphaseProxy& handle) {
    return ColliderProxy::Of(*static_cast<const btCollisionObject*>(handle.m_clientObject));
}

bool Penetrates(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() <= 0) return true;
    }
    return false;
}

}  // namespace

bool BulletParts::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return ProxyOf(*a).CanMeet(ProxyOf(*b));
}

bool BulletParts::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return !ColliderProxy::Of(*a).Ignores(ColliderProxy::Of(*b));
}

// Both the solver and the sweeps of fast bodies ask this.
bool BulletParts::Dispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
    return a->hasContactResponse() && b->hasContactResponse() &&
           ColliderProxy::Of(*a).CanMeet(ColliderProxy::Of(*b)) && needsCollision(a, b);
}

BulletParts::BulletParts() : configuration(SmallPools()), dispatcher(&configuration) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
}

BulletWorld::BulletWorld() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    setForceUpdateAllAabbs(false);
    getSolverInfo().m_restitutionVelocityThreshold = SlowestBounce;
}

void BulletWorld::solveConstraints(btContactSolverInfo& info) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) Note(*dispatcher.getManifoldByIndexInternal(i));
    _reporter.Report();

    // Solving a contact that still lies ahead would brake the body in mid-air and rob it of its bounce. The
    // sweep that ends the step stops it at the surface anyway.
    releasePredictiveContacts();

    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        ColliderProxy::Of(*m_nonStaticRigidBodies[i]).BeforeSolving();
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
}

void BulletWorld::Note(const btPersistentManifold& manifold) {
    if (manifold.getNumContacts() == 0) return;
    ColliderProxy& a = ColliderProxy::Of(*manifold.getBody0());
    ColliderProxy& b = ColliderProxy::Of(*manifold.getBody1());

    // A solid pair counts whatever its distance: a fast body's contact lies up to a step's flight ahead.
    const bool real = !(a.IsTrigger() || b.IsTrigger()) || Penetrates(manifold);
    _reporter.Note(a, b, real ? ContactReporter::Touch::Real : ContactReporter::Touch::Close);
}

}  // namespace Engine
