#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/ContactReporter.h"

namespace Engine {

/// What Bullet's world is made from, and has to be outlived by. Who meets whom is left to the proxies.
struct BulletParts {
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    struct Dispatcher final : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
        bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    BulletParts();

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher;
    PairFilter pairFilter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world of `ColliderProxy` objects, which reports each step's contacts before it solves them.
class BulletWorld final : private BulletParts, public btDiscreteDynamicsWorld {
public:
    BulletWorld();

private:
    void solveConstraints(btContactSolverInfo& info) override;
    void Note(const btPersistentManifold& manifold);

    ContactReporter _reporter;
};

}  // namespace Engine
