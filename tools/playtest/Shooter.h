#pragma once

#include <optional>

#include "game/core/ArrowType.h"
#include "playtest/Aiming.h"
#include "playtest/MissionReading.h"
#include "playtest/Sighting.h"

namespace Playtest {

class Session;

/// Plays the level in hand with the weapon the level gave: works out the next hit from the missions,
/// loads its feeling from the bar and aims and fires with the finger alone.
class Shooter {
public:
    explicit Shooter(Session& session) : _session(session), _aiming(session) {}

    /// Takes the next shot, or a burst with the rifle, and waits to see it land. False when no shot would
    /// help now.
    bool TakeShot();

    /// Steps one frame and watches it.
    void Step();

    /// For a new level.
    void Reset();

    int Shots() const { return _sighting.Fired(); }

private:
    bool Load(Orvane::ArrowType feeling);
    bool ShootBow(const Shot& shot);
    bool ShootRifle(const Shot& first);
    bool ShootSniper(const Shot& shot);
    bool ShootGun(const Shot& shot);

    /// How a weapon is aimed.
    struct Stance {
        bool scoped = false;
        float leadSeconds = 0;                        ///< From the moment the sight is on target to the hit.
        const Engine::SceneObject* muzzle = nullptr;  ///< Where the shots start, if not at the eye.
        float clearance = 0;     ///< How far from the line nobody else may stand, in units.
        bool neverTaps = false;  ///< The drag goes far enough that lifting the finger is no tap.
    };

    /// Drags the sight onto the shot until it holds there with a clear line; false if the chance went.
    bool Settle(const Shot& shot, const Stance& stance);
    bool WaitFor(const std::function<bool()>& condition, float seconds);
    Vec3 Near() const;

    Session& _session;
    Aiming _aiming;
    Sighting _sighting;
    std::optional<Orvane::ArrowType> _loaded;
    const Orvane::People* _unseen = nullptr;  ///< Whom the last shot could not get a clear line to.
    float _releaseSeconds = 0.2f;             ///< From letting go to the arrow leaving, as last seen.
};

}  // namespace Playtest
