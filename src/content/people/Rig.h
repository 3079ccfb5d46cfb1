#pragma once

#include <array>
#include <memory>

#include "engine/core/SceneObject.h"

namespace Content::Figures {

/// A figure faces +z with its feet at y = 0, so its right is +x. At rest its limbs hang straight down.
enum class Joint {
    Hips,
    Torso,
    Neck,
    Head,  ///< At the head's centre. Clips leave it alone, because the game scales it.
    LeftArm,
    LeftForearm,
    Grasp,  ///< In the left mitten. A part drawn here stays upright, however the arm turns.
    RightArm,
    RightForearm,
    Hand,  ///< In the right mitten.
    LeftThigh,
    LeftShin,
    RightThigh,
    RightShin,
    Count,
};

/// Heights are above the ground at rest.
namespace Build {
inline constexpr float HipsHeight = 0.7f;
inline constexpr float WaistHeight = 0.82f;
inline constexpr float NeckHeight = 1.58f;
inline constexpr float HeadHeight = 2;
inline constexpr float HeadRadius = 0.45f;
inline constexpr Engine::Vec3 RightShoulder{0.37f, 1.39f, 0};
inline constexpr float ArmLength = 0.33f;
inline constexpr float ForearmLength = 0.37f;  ///< To the middle of the mitten.
inline constexpr float LegSpacing = 0.175f;    ///< From the middle to each leg.
inline constexpr float ThighLength = 0.33f;
inline constexpr float ShinLength = HipsHeight - ThighLength;
}  // namespace Build

/// The joint hierarchy that every person and the giant share.
class Rig {
public:
    /// Adds the joints below `model`.
    explicit Rig(Engine::SceneObject& model);

    Engine::SceneObject& operator[](Joint joint) const { return *_joints[static_cast<int>(joint)]; }

private:
    std::array<Engine::Ref<Engine::SceneObject>, static_cast<int>(Joint::Count)> _joints;
};

using RigPtr = std::shared_ptr<const Rig>;

/// The name of the joint's object, by which clips address it.
const char* NameOf(Joint joint);

}  // namespace Content::Figures
