/*
 * Keeps a proxy for each added collider, sorted by instance id, and leads them through the fixed
 * step and the display after it. Removal only retires a proxy; the next step erases it before
 * simulating, so its destructor never alters Bullet's world while that is being stepped.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/ColliderProxy.h"

namespace Engine {

PhysicsSystem::PhysicsSystem() : _world(std::make_unique<BulletWorld>()) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Add(Collider& collider) {
    // A collider removed and added again between two steps has two proxies with one id, and the
    // upper bound puts the newer one last.
    const auto place =
        std::ranges::upper_bound(_proxies, collider.InstanceId(), {}, &ColliderProxy::SourceId);
    _proxies.insert(place, std::make_unique<ColliderProxy>(collider, *_world));
}

void PhysicsSystem::Remove(const Collider& collider) {
    for (const auto& proxy :
         std::ranges::equal_range(_proxies, collider.InstanceId(), {}, &ColliderProxy::SourceId)) {
        proxy->Retire();
    }
}

void PhysicsSystem::Run(Phase phase) {
    if (phase == Phase::FixedStep) Step();

    // The first phase after the steps, so that whatever follows a body sees it where it will be drawn.
    if (phase == Phase::Input) {
        const float fraction = Time::FixedStepFraction();
        for (const auto& proxy : _proxies) proxy->Show(fraction);
    }
}

void PhysicsSystem::Step() {
    std::erase_if(_proxies, [](const auto& proxy) { return !proxy->Source(); });
    for (const auto& proxy : _proxies) proxy->BeforeStep(_lastStamp);
    // With a maximum of 0 substeps, Bullet advances by the whole time given in a single step.
    _world->stepSimulation(Time::FixedStep, 0);
    for (const auto& proxy : _proxies) proxy->AfterStep();
}

}  // namespace Engine
