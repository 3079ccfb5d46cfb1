#pragma once

#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace Playtest {

using Engine::Vec2;
using Engine::Vec3;

class Session;

/// Turns the view with the finger until a sight meets a point. It knows nothing of how far a drag turns the
/// view: it moves the finger, watches how far the sight turned, and learns the ratio as it goes.
class Aiming {
public:
    explicit Aiming(Session& session) : _session(session) {}

    /// Puts the finger down where the drag has room to reach `wanted` from `sight`.
    void Press(const Engine::Ray& sight, Vec3 wanted);

    /// Moves the finger once toward the sight that meets `wanted`; the caller steps the frame. Returns how
    /// far off the sight was before the move, in degrees. `keepMoving` nudges the finger even when it is on
    /// target, for the weapons that fire while the finger moves.
    float Follow(const Engine::Ray& sight, Vec3 wanted, bool keepMoving = false);

    /// Forgets the last move, as at the start of a drag.
    void Rest() { _lastMove.reset(); }

    /// The angle a target of that radius fills at that distance, in degrees.
    static float Spread(float radius, float distance);

private:
    /// Yaw (to the right) and pitch (downward), in degrees.
    static Vec2 AnglesOf(Vec3 direction);
    void Learn(Vec2 angles);
    Vec2 Room() const;

    Session& _session;
    Vec2 _degreesPerPixel{0.2f, 0.2f};  ///< A first guess, soon corrected.
    std::optional<Vec2> _lastMove;
    Vec2 _lastAngles{0};
    float _nudge = 1;
};

}  // namespace Playtest
