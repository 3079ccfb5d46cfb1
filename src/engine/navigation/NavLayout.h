#pragma once

#include <vector>

#include "engine/math/Rect.h"

namespace Engine {

/// The floor plan that a `NavMesh` is baked from. Each `Vec2` is a world x and z.
struct NavLayout {
    struct Box {
        Vec2 center{0};
        Vec2 size{1};
        float yaw = 0;  ///< Degrees, as for an object.
    };

    struct Round {
        Vec2 center{0};
        float radius = 0.5f;
    };

    std::vector<Rect> grounds;  ///< Those that touch or overlap are joined.
    std::vector<Box> boxes;
    std::vector<Round> rounds;
    float height = 0;        ///< The world y of all the ground.
    float clearance = 0.4f;  ///< How far an agent's centre keeps from obstacles and edges.
};

}  // namespace Engine
