#pragma once

#include "engine/math/Vector.h"

/// Where the window and the tests feed touches in. Positions are screen pixels with y up. Everything is
/// queued, and delivered in order at the next `Phase::Input`.
namespace Engine::Touches {

void Press(Vec2 position, int finger = 0);

/// Ignored for a finger that is not down.
void Move(Vec2 position, int finger = 0);
void Release(Vec2 position, int finger = 0);

/// Withdraws every finger: pans end, and nothing is tapped or clicked.
void Cancel();

/// `delta` is in notches; y is positive away from the user.
void Wheel(Vec2 position, Vec2 delta);

/// The nominal density that movement thresholds are measured at: the screen counts as 6 inches high.
float PixelsPerInch();

}  // namespace Engine::Touches
