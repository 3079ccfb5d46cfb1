/*
 * Works out where the weapons point, what shows of a person and how people and projectiles move.
 * The free functions read the current scene and keep nothing. Watch is the part with memory:
 * called once a frame, it updates the tracks that Drift reads, the projectile speed and the count
 * of shots. Skipped frames would make people look faster than they are.
 */
#include "playtest/Sighting.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Cam.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/menus/MenuGame.h"
#include "game/weapons/Player.h"
#include "game/weapons/SniperGun.h"

namespace Playtest {

using namespace Orvane;

namespace {

constexpr float SightRange = 100;

/// A projectile is timed over its first frames in the air, before anything slowed it.
constexpr int FramesTimed = 2;

/// How much a new sighting of a speed counts against what was seen before.
constexpr float Smoothing = 0.3f;

}  // namespace

Engine::Ray CrosshairSight() {
    const Vec2 crosshair =
        OVBehaviour::GAME->menuGame->iTarget->Get<Engine::RectTransform>().ScreenPosition();
    return OVBehaviour::CAM->ovCamera->ScreenPointToRay(crosshair);
}

Engine::Ray ScopeSight() {
    const auto& gun = static_cast<const SniperGun&>(*OVBehaviour::PLAYER->sniperGun);
    return gun.shootCam->ViewportPointToRay({0.5f, 0.5f});
}

Vec3 AimPoint(const People& person) {
    return person.target->Position();
}

// The first collider on the line decides, and any collider below the person in the scene counts as
// the person.
bool MeetsPerson(const Engine::Ray& sight, const People& person) {
    const auto hit = Engine::Physics::Raycast(sight, SightRange);
    return hit && hit->collider->Object().FindInParents<People>() == &person;
}

// Two tests must pass: the eye's line has to meet the person first, and from the muzzle nobody
// else may be in the way. Scenery on the muzzle's lines does not count against a part.
std::optional<Vec3> VisiblePart(Vec3 eye, Vec3 muzzle, const People& person, float clearance) {
    const Vec3 body = AimPoint(person);
    const Vec3 head = person.Head ? person.Head->Position() : body;
    // For a body straight ahead along z and a clearance of 0.6, this is 0.6 units to the side.
    // With no clearance all five lines fall together.
    const Vec3 across = clearance * Normalized(glm::cross(body - muzzle, Vec3(0, 1, 0)), Vec3(1, 0, 0));
    const Vec3 up{0, clearance, 0};
    const auto isClear = [&](Vec3 part) {
        for (const Vec3 side : {Vec3(0), across, -across, up, -up}) {
            const Vec3 toPart = part + side - muzzle;
            const auto hit = Engine::Physics::Raycast({muzzle, glm::normalize(toPart)}, glm::length(toPart));
            const People* met = hit ? hit->collider->Object().FindInParents<People>() : nullptr;
            if (met && met != &person) return false;
        }
        return true;
    };
    for (const Vec3 part : {body, glm::mix(body, head, 0.5f), head}) {
        if (MeetsPerson({eye, glm::normalize(part - eye)}, person) && isClear(part)) return part;
    }
    return std::nullopt;
}

void Sighting::Watch(float gameSeconds) {
    const Map* map = OVBehaviour::GAME->map.Get();
    // Speeds divide by the time passed, so a frame in which the game's clock stood still is left
    // out.
    if (!map || gameSeconds <= 0) return;

    for (const Ref<People>& person : map->peoples) {
        if (!person) continue;
        const Vec3 now = person->Position();
        const auto [track, isNew] = _people.try_emplace(person.Get(), Track{now});
        if (isNew) continue;
        const Vec3 velocity = (now - track->second.position) / gameSeconds;
        // Half old, half new: for someone who goes from rest to 2 units a second, the track reads
        // 1, then 1.5.
        track->second.velocity = glm::mix(track->second.velocity, velocity, 0.5f);
        track->second.position = now;
    }

    // Projectiles that are gone must be dropped before the loop reads positions through them.
    std::erase_if(_flights, [](const Flight& flight) { return !flight.projectile; });
    for (Flight& flight : _flights) {
        const Vec3 now = flight.projectile->Position();
        if (flight.framesSeen++ < FramesTimed && flight.framesSeen > 1) {
            const float speed = glm::distance(now, flight.position) / gameSeconds;
            // Slower readings are ignored, so one that hardly moves does not pull the speed down.
            // A reading of 30 against a known 20 gives 23.
            if (speed > 1) _projectileSpeed = glm::mix(_projectileSpeed, speed, Smoothing);
        }
        flight.position = now;
    }
    for (Projectile* projectile : map->Object().FindAllInChildren<Projectile>()) {
        const bool known = std::ranges::any_of(
            _flights, [projectile](const Flight& flight) { return flight.projectile == projectile; });
        if (known) continue;
        // Added after the timing loop, so its first distance is measured at the next watch.
        _flights.push_back({projectile, projectile->Position()});
        ++_fired;
    }
}

// Height is left out, and a person not yet tracked is taken to stand still.
Vec3 Sighting::Drift(const People& person, float seconds) const {
    const auto track = _people.find(&person);
    const Vec3 velocity = track == _people.end() ? Vec3(0) : track->second.velocity;
    return Vec3(velocity.x, 0, velocity.z) * seconds;
}

// The projectile speed is kept, so a new level starts from what was last measured.
void Sighting::Reset() {
    _people.clear();
    _flights.clear();
    _fired = 0;
}

}  // namespace Playtest
