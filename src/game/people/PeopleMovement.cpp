/*
 * Walks a person back and forth between two ends, and on request to a meeting point. SetPos fixes
 * the ends. Movement, which runs only in the Default state, sets off toward _currentDestination,
 * and OnTrigger learns of the arrival by touching the marker there. ArriveAtRoamingEnd then swaps
 * the destination and starts a pause, after which Movement sets off again. MoveTo works beside
 * this cycle with its own marker, and its callbacks are raised once on arrival.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/people/People.h"

namespace Orvane {
namespace {

constexpr float RoamSpeed = 1;
constexpr float WalkSpeed = 2;
constexpr float RunSpeed = 3;
constexpr float TurnSeconds = 0.5f;
constexpr float LongestStartDelay = 2;
constexpr int RoamTries = 11;
constexpr float LaneWidth = 2;

float DrawPause() {
    return Random::Float(5, 10);
}

// Adds one to the size and keeps the sign, so 0.3 gives 1.3 and -0.3 gives -1.3, while 0 gives -1.
// Thus a roam offset is at least one walkRadius along both x and z.
float AwayFromZero(float value) {
    return value > 0 ? value + 1 : value - 1;
}

/// Moves a roam point that would share a lane (a band along z) with another to a new lane at either end.
Vec3 InOwnLane(Vec3 point, std::vector<Vec3>& taken) {
    const auto sharesLane = [&](Vec3 other) { return std::abs(other.z - point.z) < LaneWidth; };
    if (taken.empty()) {
        taken.push_back(point);
    } else if (std::ranges::any_of(taken, sharesLane)) {
        const bool inFront = Random::Int(1, 2) == 1;
        // With a lane taken at z 0, a point at z 1 is less than 2 away and goes to -2 or 2.
        // Inserting it at the matching end keeps the lowest z in front and the highest at the
        // back.
        point.z = inFront ? taken.front().z - LaneWidth : taken.back().z + LaneWidth;
        taken.insert(inFront ? taken.begin() : taken.end(), point);
    }
    return point;
}

}  // namespace

void People::SetPos() {
    _startPos = Position();
    const bool placedByContent = SquaredDistance(roamPoint->LocalPosition(), Origin) >= 1e-10f;
    if (!placedByContent) roamPoint->SetPosition(GetRoamPosition());
    _roamPos = roamPoint->Position();
    _currentDestination = _roamPos;
    roamPoint->SetParent(&GAME->map->Object());
    meetPoint->SetParent(&GAME->map->Object());
}

Vec3 People::GetRoamPosition() {
    for (int attempt = 0; attempt < RoamTries; ++attempt) {
        const Vec2 draw = Random::InUnitCircle();
        const Vec3 offset = walkRadius * Vec3(AwayFromZero(draw.x), 0, AwayFromZero(draw.y));
        const Vec3 candidate = InOwnLane(Position() + offset, GAME->map->onSpawnDestionations);
        _navMeshAgent->CalculatePath(candidate, _navMeshPath);
        if (_navMeshPath.status == NavPathStatus::Complete) return candidate;
        Log::Info("aie");
    }
    // Falling back to the start makes both ends equal, which ArriveAtRoamingEnd tests for. SetPos
    // must therefore store _startPos before it calls this.
    return _startPos;
}

// Runs again on a continue; the destination is left alone so that it stays under the roam marker.
void People::InitMovement() {
    _delay = DrawPause();
    InvokeCallback(Random::Float(0, LongestStartDelay), [this] { _canMove = walkOnStart; });
}

void People::OnUpdate() {
    if (currentState == ArrowType::Default) Movement();
}

void People::Movement() {
    if (_canMove && !_isHeadingTowardSomething) {
        _canMove = false;
        _hasReachedRoamDestination = false;
        PeopleAnimation->PlayMovement(false);
        _navMeshAgent->speed = RoamSpeed;
        // This also sets _isHeadingTowardSomething, which keeps the block from running again until
        // an arrival or StopMove clears it.
        FaceTarget(_currentDestination);
        _navMeshAgent->SetDestination(_currentDestination);
    }
    // An arrival at 10 with a pause of 6 ends at 16. _canMove is set below the departure check, so
    // the walk itself begins on the next update.
    if (_hasReachedRoamDestination && Time::Now() >= _reachedTime + _delay) {
        SoftResetAnchor();
        _reachedTime = Time::Now();
        _delay = DrawPause();
        _canMove = true;
    }
}

void People::OnTrigger(Collider& other) {
    if (roamPoint == &other.Object()) ArriveAtRoamingEnd();
    if (meetPoint == &other.Object()) ArriveAtMeetingPoint();
}

void People::ArriveAtRoamingEnd() {
    _reachedTime = Time::Now();
    // The flag names the end to go to next and flips at each arrival, so the two ends alternate.
    _currentDestination = _pathDirection ? _roamPos : _startPos;
    _pathDirection = !_pathDirection;
    // With no roam point of its own the person stands on both ends, and would arrive again at every step.
    if (_roamPos != _startPos) roamPoint->SetPosition(_currentDestination);
    _hasReachedRoamDestination = true;
    _isHeadingTowardSomething = false;
    SetState(ArrowType::Default);
}

void People::ArriveAtMeetingPoint() {
    _reachedTime = Time::Now();
    // Switched off before the callbacks run, so that one which calls MoveTo can leave the marker
    // active.
    meetPoint->SetActive(false);
    OnDestinationReached.Raise();
    OnDestinationReached.Clear();
}

void People::MoveTo(Vec3 destination, Action onDestinationReached, bool isRunning) {
    if (onDestinationReached) OnDestinationReached.Add(std::move(onDestinationReached));
    // Added after the caller's own callback. Callbacks still waiting from an earlier MoveTo stay
    // in the list and are raised at the same arrival.
    OnDestinationReached.Add([this] { SoftResetAnchor(); });
    meetPoint->SetPosition(AtHeight(destination, Position().y));
    FaceTarget(meetPoint->Position());
    meetPoint->SetActive(true);
    // Somebody already close enough does not walk. The marker is active by now, so the arrival is
    // still reported through OnTrigger.
    if (Distance(Position(), destination) <= _navMeshAgent->stoppingDistance) return;

    _navMeshAgent->SetDestination(destination);
    _navMeshAgent->speed = isRunning ? RunSpeed : WalkSpeed;
    PeopleAnimation->PlayMovement(isRunning);
}

void People::Reunite(Vec3 middle, People& secondPeople, Action onDestinationReached) {
    // Only this person carries the callback, so it runs once for the pair, when this one arrives.
    ReuniteSolo(middle, std::move(onDestinationReached));
    secondPeople.MoveTo(middle, nullptr);
}

void People::ReuniteSolo(Vec3 middle, Action onDestinationReached) {
    ResetAnimator();
    MoveTo(middle, std::move(onDestinationReached));
}

void People::StopMove() {
    _canMove = false;
    _isHeadingTowardSomething = false;
    _navMeshAgent->speed = 0;
}

void People::FaceTarget(Vec3 destination) {
    _isHeadingTowardSomething = true;
    Tweens::LookAt(Object(), AtHeight(destination, Position().y), TurnSeconds);
}

// The marker's edge stays 0.25 inside the stopping distance, within reach of the person's collider.
void People::ChangeStopingDistance(float distance) {
    _navMeshAgent->stoppingDistance = distance;
    // Worked out from the default radius rather than the current one, so repeated calls do not add
    // up.
    meetingPointSphereCollider->SetRadius(_radiusDefaultMeetingPoint + (distance - _stopingDistance));
}

void People::ResetAnimator() {
    PeopleAnimation->animator->ResetTrigger("Base");
}

void People::OnDisable() {
    if (_navMeshAgent && _navMeshAgent->IsOnNavMesh()) _navMeshAgent->isStopped = true;
}

}  // namespace Orvane
