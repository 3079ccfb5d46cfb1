#pragma once

#include <optional>
#include <span>

#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {

/// Walks its object over the active `NavSurface` and keeps it on the ground, except while a tween runs on the
/// object. A walker steps aside for other agents, but is never held up by them and never moves them.
class NavAgent final : public Component {
public:
    float speed = 3.5f;          ///< Units per second. At 0 it stands at once, and keeps its destination.
    float acceleration = 8;      ///< Units per second squared; above 0.
    float angularSpeed = 360;    ///< Degrees per second at which it turns to where it is going.
    float stoppingDistance = 0;  ///< It comes to rest just inside this distance from its destination.
    float radius = 0.5f;         ///< The room that other agents try to leave it.
    bool isStopped = false;      ///< As a speed of 0.

    /// Heads for the point of the mesh nearest to `destination`, or as near to that as it can get.
    void SetDestination(Vec3 destination);

    /// Whether it is active and on, or within a stride or two of, the active surface's mesh.
    bool IsOnNavMesh() const;

    /// The way from here to `target`; invalid when that is off the mesh. The agent's own walk is not
    /// affected.
    void CalculatePath(Vec3 target, NavPath& path) const;

    Vec3 Velocity() const { return _velocity; }

private:
    friend class NavigationSystem;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<Vec3> Footing() const;
    void Advance(const NavMeshPtr& mesh, std::span<NavAgent* const> crowd, float seconds);
    void Walk(std::span<NavAgent* const> crowd, float seconds);
    void Plan();
    float DistanceLeft() const;
    Vec3 Heading(std::span<NavAgent* const> crowd) const;
    void Turn(float seconds);

    NavMeshPtr _mesh;
    std::optional<Vec3> _footing;  ///< Its place on `_mesh`.
    std::optional<Vec3> _destination;
    NavPath _route;  ///< Without the corners it has passed.
    float _secondsToReplan = 0;
    Vec3 _velocity{0};
};

}  // namespace Engine
