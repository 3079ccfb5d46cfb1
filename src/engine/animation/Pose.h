#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

/// How far a joint is from the local pose it was built with. Offsets add up.
struct JointOffset {
    Vec3 turn{0};  ///< Euler degrees; may pass 360 for a spin.
    Vec3 move{0};  ///< In the parent's space.
    Vec3 grow{0};  ///< The scale factor less 1.
};

/// Offsets for some named joints; the others stay at rest.
/// Poses combine as in `Turn("Arm", 0, 0, 90) + Move("Hips", 0, -0.2f, 0) * 0.5f`.
struct Pose {
    struct Entry {
        std::string joint;
        JointOffset offset;
        int slot = 0;  ///< The joint's place in the controller that took this pose.
    };

    std::vector<Entry> entries;
};

Pose Turn(std::string_view joint, float pitch, float yaw, float roll);
Pose Move(std::string_view joint, float x, float y, float z);

/// 1 is the size at rest.
Pose Stretch(std::string_view joint, float x, float y, float z);

Pose operator+(Pose a, const Pose& b);
Pose operator*(Pose pose, float weight);

}  // namespace Engine
