#pragma once

#include "engine/animation/Pose.h"
#include "engine/math/Rotation.h"

/// The words that the figures' clips are written in. Angles are degrees: a positive pitch bows, a positive
/// yaw turns to the figure's right, a positive roll tips to its left.
namespace Content::Figures::Poses {

using Engine::Pose;

Pose Shift(float x, float y, float z);
Pose Lift(float height);

/// The whole figure, about its hips.
Pose Tilt(float pitch, float yaw = 0, float roll = 0);

/// The upper body, about the waist.
Pose Lean(float pitch, float yaw = 0, float roll = 0);
Pose Nod(float pitch, float yaw = 0, float roll = 0);

/// Shorter and wider by a share of the size, with the feet kept on the ground; negative stretches.
Pose Squash(float amount);

/// Bends an arm so that its mitten is at a point of the upright figure; `out` is away from the middle.
/// A clip places each arm once, in its stance or in its keys.
Pose RightHand(float out, float height, float ahead);
Pose LeftHand(float out, float height, float ahead);
Pose Hands(float out, float height, float ahead);

Pose HandsDown();
Pose LeftHandOnHip();
Pose HandsUp();

/// The right arm carries something level before the chest.
Pose Holding();

/// The rest rotation of the hand anchor: with it, what the game puts in the hand is upright while `Holding`.
Engine::Quat Grip();

/// Swings whole arms forward, on top of where they are placed.
Pose SwingArms(float left, float right);

Pose RightLeg(float forward, float knee, float apart = 0);
Pose LeftLeg(float forward, float knee, float apart = 0);
Pose Legs(float forward, float knee, float apart = 0);

/// Sinks until the thighs are at that angle, with the feet where they were.
Pose Crouch(float degrees);
Pose Kneeling();

}  // namespace Content::Figures::Poses
