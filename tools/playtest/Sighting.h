#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "game/people/People.h"
#include "game/weapons/Projectile.h"

namespace Playtest {

using Engine::Ref;
using Engine::Vec3;

/// Where the weapons in hand send their shots: through the crosshair, or through the middle of the scope.
Engine::Ray CrosshairSight();
Engine::Ray ScopeSight();

/// The point on a person that shots are aimed at.
Vec3 AimPoint(const Orvane::People& person);

/// Whether the sight's first hit is that person.
bool MeetsPerson(const Engine::Ray& sight, const Orvane::People& person);

/// The part of the person that can be seen from `eye`, body first, then the head, with nobody else within
/// `clearance` of the line from `muzzle`, where the shots start; none while others hide it.
std::optional<Vec3> VisiblePart(Vec3 eye, Vec3 muzzle, const Orvane::People& person, float clearance);

/// What the bot sees from frame to frame: how fast each person walks, and the projectiles that left.
class Sighting {
public:
    /// Once a frame, after it ran.
    void Watch(float gameSeconds);

    /// How far the person will have walked `seconds` from now if it keeps walking as it does.
    Vec3 Drift(const Orvane::People& person, float seconds) const;

    /// Where the person's aim point will be by then.
    Vec3 Lead(const Orvane::People& person, float seconds) const {
        return AimPoint(person) + Drift(person, seconds);
    }

    /// Projectiles fired since the level began.
    int Fired() const { return _fired; }

    /// How fast the last projectiles flew, in units a second; a first guess until one was seen.
    float ProjectileSpeed() const { return _projectileSpeed; }

    /// Forgets everything, for a new level.
    void Reset();

private:
    struct Track {
        Vec3 position;
        Vec3 velocity{0};
    };
    struct Flight {
        Ref<Orvane::Projectile> projectile;
        Vec3 position;
        int framesSeen = 0;
    };

    std::unordered_map<const Orvane::People*, Track> _people;
    std::vector<Flight> _flights;
    int _fired = 0;
    float _projectileSpeed = 50;
};

}  // namespace Playtest
