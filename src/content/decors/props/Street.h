#pragma once

#include "content/decors/Palette.h"
#include "content/decors/Spot.h"

namespace Content::Decors {

/// The railed tower that the player stands on. It goes at the origin, and has no collider.
Prop Perch(Color floor, Color rail);

/// 2.4 wide.
Prop Bench(Color slats = Wood);

/// 4.6 high.
Prop Lamp(Color post = Iron);

/// Pickets along x, 1.1 high.
Prop Fence(float length, Color color = Snow);

/// Dry stone along x, capped, 0.95 high and 0.6 thick.
Prop LowWall(float length, Color stone = Stone);

/// 0.7 high.
Prop Bollard(Color color = Iron);

/// 1.1 high.
Prop Bin(Color color = Teal);

/// 0.9 high.
Prop Hydrant();

/// Drinks behind a lit window, 2.1 high, 1.2 wide and 0.9 deep.
Prop VendingMachine(Color body);

/// A cube of 1.
Prop Crate(Color color = Wood);

/// Pecking at the ground, 0.45 high.
Prop Bird(Color feathers, Color head);

/// Lying flat, 0.96 across.
Prop Lifebuoy();

/// A cone of `gores` panels in two colours, standing on its rim; with equal radii, a striped wall.
Prop Striped(float bottomRadius, float topRadius, float height, Color even, Color odd, int gores = 12);

/// 3.4 high and as wide.
Prop Parasol(Color even, Color odd = Snow);

/// Pennants on a sagging line between two points.
Prop Bunting(Vec3 from, Vec3 to);

/// A pole with a pennant that flies to +x.
Prop Flag(float height, Color color);

}  // namespace Content::Decors
