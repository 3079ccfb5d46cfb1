#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/System.h"

namespace Engine {

class BulletWorld;
class Collider;
class ColliderProxy;

/// Steps the simulation of the active colliders.
class PhysicsSystem final : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void Add(Collider& collider);
    void Remove(const Collider& collider);

    /// In the order in which their colliders were made.
    std::span<const std::unique_ptr<ColliderProxy>> Proxies() const { return _proxies; }

    void Run(Phase phase) override;

private:
    void Step();

    std::unique_ptr<BulletWorld> _world;
    std::vector<std::unique_ptr<ColliderProxy>> _proxies;
    int _lastStamp = 0;
};

}  // namespace Engine
