#pragma once

#include "content/decors/Spot.h"
#include "engine/math/Rect.h"

namespace Content::Decors {

// Flat shapes for `DecorBuilder::Paint`. Rectangles and centres are in x and z.

MeshBuilder Patch(Rect area, Color color);
MeshBuilder Oval(Vec2 center, Vec2 radii, Color color);

/// The ring between two circles.
MeshBuilder Band(Vec2 center, float innerRadius, float outerRadius, Color color);

/// Two colours in turn, as on a chessboard; the coat below shows through the joints.
MeshBuilder Tiles(Rect area, Vec2 tile, Color even, Color odd, float joint = 0);

/// Courses of slabs or planks, each shifted by half a slab, in slightly varied shades.
MeshBuilder Slabs(Rect area, Vec2 slab, Color color, float joint = 0.07f);

/// Circles of paving stones about `stone` across, in slightly varied shades.
MeshBuilder Cobbles(Vec2 center, float innerRadius, float outerRadius, float stone, Color color);

/// A shape repeated on the spots: road markings, stepping stones, petals.
MeshBuilder Repeated(const MeshBuilder& shape, const Spots& spots);

}  // namespace Content::Decors
