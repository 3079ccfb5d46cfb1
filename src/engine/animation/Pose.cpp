/*
 * Builds poses of one joint each and combines them as lists of offsets.
 */
#include "engine/animation/Pose.h"

namespace Engine {

Pose Turn(std::string_view joint, float pitch, float yaw, float roll) {
    return {{{std::string(joint), {.turn = {pitch, yaw, roll}}}}};
}

Pose Move(std::string_view joint, float x, float y, float z) {
    return {{{std::string(joint), {.move = {x, y, z}}}}};
}

Pose Stretch(std::string_view joint, float x, float y, float z) {
    // Stored less 1 so that offsets can be added: two stretches of 1.2 give 1.4, not 1.44.
    return {{{std::string(joint), {.grow = Vec3(x, y, z) - UnitScale}}}};
}

Pose operator+(Pose a, const Pose& b) {
    // A joint may now have several entries; sampling adds them up.
    a.entries.insert(a.entries.end(), b.entries.begin(), b.entries.end());
    return a;
}

Pose operator*(Pose pose, float weight) {
    for (Pose::Entry& entry : pose.entries) {
        entry.offset = {entry.offset.turn * weight, entry.offset.move * weight, entry.offset.grow * weight};
    }
    return pose;
}

}  // namespace Engine
