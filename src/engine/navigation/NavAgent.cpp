#include "engine/navigation/NavAgent.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Scalar.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

constexpr float FootingReach = 2;
constexpr float DestinationReach = 200;
constexpr float ReplanSeconds = 0.25f;
constexpr float CornerReach = 0.15f;

/// How far inside its stopping distance an agent aims to stop, so that it is sure to get that close.
constexpr float StoppingMargin = 0.05f;
constexpr float ArrivalTolerance = 0.01f;

/// Another agent is noticed from this many times the room that the two need.
constexpr float NoticeRange = 2;
constexpr float DeadAhead = 0.01f;

/// The largest sideways share of a heading. However hard it dodges, a walker still gains on its goal.
constexpr float WidestSidestep = 1.2f;
constexpr float SidestepGain = 2.4f;

/// A sidestep dies away over this last stretch before a corner or the goal, which would else be circled.
constexpr float SidestepFade = 1;

Vec3 Limited(Vec3 vector, float longest) {
    const float length = glm::length(vector);
    return length > longest ? vector * (longest / length) : vector;
}

}  // namespace

void NavAgent::SetDestination(Vec3 destination) {
    _destination = destination;
    _secondsToReplan = 0;
}

bool NavAgent::IsOnNavMesh() const {
    return Footing().has_value();
}

void NavAgent::CalculatePath(Vec3 target, NavPath& path) const {
    if (const auto footing = Footing()) {
        NavigationSystem::Current().Mesh()->FindPath(*footing, target, path);
    } else {
        path = {};
    }
}

void NavAgent::OnEnable() {
    NavigationSystem::Current().agents.push_back(this);
}

void NavAgent::OnDisable() {
    std::erase(NavigationSystem::Current().agents, this);
    _velocity = Vec3(0);
}

std::optional<Vec3> NavAgent::Footing() const {
    const NavMeshPtr mesh = NavigationSystem::Current().Mesh();
    if (!mesh || !IsActiveAndEnabled()) return std::nullopt;
    return mesh->Nearest(Position(), FootingReach);
}

void NavAgent::Advance(const NavMeshPtr& mesh, std::span<NavAgent* const> crowd, float seconds) {
    constexpr float Rounding = 1e-3f;
    const Vec3 position = Position();
    if (mesh != _mesh || !_footing || Distance(AtHeight(position, _footing->y), *_footing) > Rounding) {
        _mesh = mesh;
        _footing = Footing();
        _secondsToReplan = 0;
    }

    if (_footing && _destination && speed > 0 && !isStopped) {
        Walk(crowd, seconds);
    } else {
        _velocity = Vec3(0);
    }
    if (!_footing || Distance(position, *_footing) == 0) return;

    // Tweens run later in the frame and so have the last word, but one that is about to begin would take the
    // ground for its starting height.
    const bool aloft = position.y != _footing->y && Tweens::IsRunning(Object());
    Object().SetPosition(aloft ? AtHeight(*_footing, position.y) : *_footing);
}

void NavAgent::Walk(std::span<NavAgent* const> crowd, float seconds) {
    if (_secondsToReplan <= 0) Plan();
    auto& corners = _route.corners;
    const float reach = std::max(CornerReach, speed * seconds);
    while (corners.size() > 1 && Distance(*_footing, corners.front()) <= reach)
        corners.erase(corners.begin());

    const float toGo = DistanceLeft() - std::max(stoppingDistance - StoppingMargin, 0.0f);
    if (toGo <= ArrivalTolerance) {
        _velocity = Vec3(0);
        return;
    }

    const float brakingSpeed = std::sqrt(2 * acceleration * toGo);
    const Vec3 wanted = Heading(crowd) * std::min(speed, brakingSpeed);
    const Vec3 before = Limited(_velocity, speed);
    _velocity = before + Limited(wanted - before, acceleration * seconds);
    _footing = _mesh->Slide(*_footing, *_footing + Limited(Midpoint(before, _velocity) * seconds, toGo));
    _secondsToReplan -= seconds;
    Turn(seconds);
}

// Repeated on the way, since sidesteps and wide turns lead off the planned line.
void NavAgent::Plan() {
    if (!_mesh->Contains(*_destination)) {
        _destination = _mesh->Nearest(*_destination, DestinationReach).value_or(*_footing);
    }
    _mesh->FindPath(*_footing, *_destination, _route);
    _secondsToReplan = ReplanSeconds;
}

float NavAgent::DistanceLeft() const {
    float distance = 0;
    Vec3 from = *_footing;
    for (const Vec3 corner : _route.corners) distance += Distance(std::exchange(from, corner), corner);
    return distance;
}

Vec3 NavAgent::Heading(std::span<NavAgent* const> crowd) const {
    const Vec3 toCorner = _route.corners.front() - *_footing;
    const Vec3 forward = Normalized(toCorner);
    const Vec3 right = glm::cross(Axis::Up, forward);

    float sidestep = 0;
    for (const NavAgent* other : crowd) {
        if (other == this || !other->_footing) continue;
        const Vec3 offset = *other->_footing - *_footing;
        const float room = radius + other->radius;
        const float across = glm::dot(offset, right);
        const float distance = glm::length(offset);
        if (distance >= NoticeRange * room || std::abs(across) >= room) continue;
        if (glm::dot(offset, forward) < -radius) continue;

        // Two that are making for each other, or for one spot, should end up face to face.
        if (glm::dot(offset, forward) > glm::length(toCorner) - radius) continue;

        // Dead ahead counts as on the left, so that two who meet head-on both keep right.
        const float urgency = Clamp01(NoticeRange - distance / room) * (1 - std::abs(across) / room);
        sidestep += across > DeadAhead ? -urgency : urgency;
    }
    const float fade = Clamp01(glm::length(toCorner) / SidestepFade);
    const float share = std::clamp(sidestep * SidestepGain, -WidestSidestep, WidestSidestep);
    return Normalized(forward + right * share * fade);
}

void NavAgent::Turn(float seconds) {
    if (Normalized(_velocity) == Vec3(0)) return;
    const auto yawOf = [](Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); };
    const float limit = angularSpeed * seconds;
    const float turn = std::clamp(DeltaDegrees(yawOf(Object().Forward()), yawOf(_velocity)), -limit, limit);
    Object().SetRotation(AngleAxis(turn, Axis::Up) * Object().Rotation());
}

}  // namespace Engine
