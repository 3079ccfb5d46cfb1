/*
 * Translates words such as a lean, a crouch or a hand at a point into turns, moves and stretches
 * of single joints. Bend makes the turns and mirrors them for the left side. Arms are solved
 * backwards: Arm asks Reach for the angles that bring the mitten to a point, worked out for the
 * right arm in either case. The results add up, so a clip can combine them freely.
 */
#include "content/people/clips/Poses.h"

#include <cmath>

#include "content/people/Rig.h"
#include "engine/math/Scalar.h"

namespace Content::Figures::Poses {
namespace {

using namespace Engine;
using namespace Build;

constexpr Vec3 HoldingPoint{0.46f, 1.2f, 0.58f};

/// The local rotation that the game gives to what it puts in a hand.
constexpr Vec3 HeldEuler{-0.547f, -94.041f, -89.961f};

/// The right arm's angles, and how far its shoulder gives for a point beyond reach.
struct ArmBend {
    Vec3 shoulder;
    Vec3 elbow;
    Vec3 shrug;
};

/// The angles that point a hanging limb along a direction. The pitch stays below `highestPitch`, which
/// decides the way round that the limb takes between two poses.
Vec3 Aim(Vec3 direction, float highestPitch) {
    // A hanging limb gives 0 and one pointing straight ahead -90. With a limit of 120, a pitch of
    // 170, up and slightly back, becomes -190, so an arm at -170 goes on over the top by 20
    // degrees instead of round the other way by 340.
    const float pitch = Degrees(std::atan2(-direction.z, -direction.y));
    return {pitch > highestPitch ? pitch - 360 : pitch, 0,
            Degrees(std::asin(std::clamp(direction.x, -1.0f, 1.0f)))};
}

ArmBend Reach(Vec3 point) {
    const Vec3 direction = Normalized(point - RightShoulder);
    const float wanted = Distance(point, RightShoulder);
    // Stops short of a straight arm, which keeps the elbow slightly bent and the square root below
    // above zero at full reach.
    const float span = std::min(wanted, (ArmLength + ForearmLength) * 0.995f);
    // The law of cosines: how far along the line from shoulder to hand the elbow lies.
    const float along = (ArmLength * ArmLength - ForearmLength * ForearmLength + span * span) / (2 * span);

    const Vec3 elbowSide{1, -0.7f, -0.15f};
    // The elbow should point out, down and a little back; taking away the part along the arm
    // leaves a direction square to it.
    const Vec3 aside = Normalized(elbowSide - direction * glm::dot(elbowSide, direction));
    const Vec3 elbow = direction * along + aside * std::sqrt(ArmLength * ArmLength - along * along);
    const Vec3 shoulder = Aim(Normalized(elbow), 120);
    // The forearm turns within the upper arm's frame, so the shoulder's turn is undone first. The
    // conjugate of a unit quaternion is its inverse.
    const Vec3 forearm = glm::conjugate(Euler(shoulder)) * Normalized(direction * span - elbow);
    return {shoulder, Aim(forearm, 90), direction * (wanted - span)};
}

/// `side` is 1 for the right and -1 for the left.
Pose Bend(Joint joint, Vec3 euler, float side = 1) {
    return Turn(NameOf(joint), euler.x, euler.y * side, euler.z * side);
}

Pose Arm(Joint arm, Joint forearm, float side, Vec3 point) {
    const auto [shoulder, elbow, shrug] = Reach(point);
    return Bend(arm, shoulder, side) + Bend(forearm, elbow, side) +
           Move(NameOf(arm), shrug.x * side, shrug.y, shrug.z);
}

}  // namespace

Pose Shift(float x, float y, float z) {
    return Move(NameOf(Joint::Hips), x, y, z);
}

Pose Lift(float height) {
    return Shift(0, height, 0);
}

Pose Tilt(float pitch, float yaw, float roll) {
    return Bend(Joint::Hips, {pitch, yaw, roll});
}

Pose Lean(float pitch, float yaw, float roll) {
    return Bend(Joint::Torso, {pitch, yaw, roll});
}

Pose Nod(float pitch, float yaw, float roll) {
    return Bend(Joint::Neck, {pitch, yaw, roll});
}

Pose Squash(float amount) {
    // Scaling about the hips would pull the feet up by `amount` of the hips' height, so the hips
    // sink by as much. An amount of 0.1 scales by 1.05, 0.9 and 1.05, which nearly keeps the
    // volume.
    return Stretch(NameOf(Joint::Hips), 1 + amount / 2, 1 - amount, 1 + amount / 2) +
           Lift(-amount * HipsHeight);
}

Pose RightHand(float out, float height, float ahead) {
    return Arm(Joint::RightArm, Joint::RightForearm, 1, {out, height, ahead});
}

Pose LeftHand(float out, float height, float ahead) {
    return Arm(Joint::LeftArm, Joint::LeftForearm, -1, {out, height, ahead});
}

Pose Hands(float out, float height, float ahead) {
    return RightHand(out, height, ahead) + LeftHand(out, height, ahead);
}

Pose HandsDown() {
    return Hands(0.61f, 0.76f, 0.1f);
}

Pose LeftHandOnHip() {
    return LeftHand(0.45f, 0.93f, 0.1f);
}

Pose HandsUp() {
    return Hands(0.76f, 2.04f, 0.14f);
}

Pose Holding() {
    return RightHand(HoldingPoint.x, HoldingPoint.y, HoldingPoint.z);
}

Quat Grip() {
    const ArmBend bend = Reach(HoldingPoint);
    // The inverse of the whole product, so that shoulder * elbow * grip * held comes out as no
    // rotation.
    return glm::conjugate(Euler(HeldEuler) * Euler(bend.shoulder) * Euler(bend.elbow));
}

Pose SwingArms(float left, float right) {
    return Bend(Joint::LeftArm, {-left, 0, 0}) + Bend(Joint::RightArm, {-right, 0, 0});
}

Pose RightLeg(float forward, float knee, float apart) {
    return Bend(Joint::RightThigh, {-forward, 0, apart}) + Bend(Joint::RightShin, {knee, 0, 0});
}

Pose LeftLeg(float forward, float knee, float apart) {
    return Bend(Joint::LeftThigh, {-forward, 0, -apart}) + Bend(Joint::LeftShin, {knee, 0, 0});
}

Pose Legs(float forward, float knee, float apart) {
    return RightLeg(forward, knee, apart) + LeftLeg(forward, knee, apart);
}

Pose Crouch(float degrees) {
    const float angle = Radians(degrees);
    // The knee bends as far as the thigh rises, which keeps the shins upright. At 60 degrees the
    // hips sink by half a thigh's length and move back by 0.87 of it.
    return Legs(degrees, degrees) +
           Shift(0, ThighLength * (std::cos(angle) - 1), -ThighLength * std::sin(angle));
}

Pose Kneeling() {
    return Legs(22, 118, 8) + Lift(-0.29f);
}

}  // namespace Content::Figures::Poses
