#pragma once

#include <vector>

#include "engine/render/MeshBuilder.h"

namespace Content::Decors {

using namespace Engine;

/// A prop stands on its origin and shows its front to -z, which is to the player when it is straight ahead.
using Prop = MeshBuilder;

/// Where a prop stands.
struct Spot {
    float x = 0;
    float z = 0;
    float yaw = 0;  ///< Degrees. At 90 the front looks to -x, as suits the right side of a street.
    float scale = 1;
    float y = 0;

    Placement ToPlacement() const { return {{x, y, z}, {0, yaw, 0}, scale}; }

    /// A spot given in the space of a prop that stands here.
    Spot Then(const Spot& local) const;
};

using Spots = std::vector<Spot>;

/// Facing the player, `bearing` degrees to the right of +z.
Spot Around(float bearing, float distance, float scale = 1);

/// Evenly from one spot to the other, both included.
Spots Row(const Spot& first, const Spot& last, int count);

/// Facing the centre of a circle, from one bearing to the other, both included.
Spots Ring(Vec2 center, float radius, float firstBearing, float lastBearing, int count);

/// The spots and their mirror images across x = 0.
Spots BothSides(Spots spots);

/// Each moved by up to `reach`, turned at random and a little resized, the same way in every run.
Spots Scattered(Spots spots, float reach);

}  // namespace Content::Decors
