#pragma once

#include "content/decors/Palette.h"
#include "content/decors/Spot.h"

namespace Content::Decors {

/// 5.5 high and 4 across.
Prop Tree(Color leaves = Leaf);

/// The same outline from a third of the triangles, for the distance.
Prop FarTree(Color leaves = Leaf);

/// 6 high and 3.6 across.
Prop Pine(Color needles = Shade(Leaf, 0.85f));

/// 6.5 high and 2 across.
Prop Poplar(Color leaves = Leaf);

/// Leaning towards +x, 6.6 high and 6 across its fronds.
Prop Palm(Color fronds = Leaf);

/// 1.1 high and 2.2 across.
Prop Bush(Color leaves = Leaf);

/// Along x, 1.2 high.
Prop Hedge(float length, Color leaves = Leaf);

/// A clipped ball in a pot, 2 high.
Prop PottedTree(Color pot = Coral);

/// One bloom, 0.45 high.
Prop Flower(Color petals);

/// Three blooms over their leaves, 0.5 high and 0.9 across.
Prop Flowers(Color petals);

/// A trough of flowers along x, 0.8 high.
Prop Planter(float length, Color trough, Color petals);

/// 0.35 high.
Prop Tuft(Color blades = Leaf);

/// 0.6 high and 1.5 across.
Prop Rock(Color color = Stone);

}  // namespace Content::Decors
