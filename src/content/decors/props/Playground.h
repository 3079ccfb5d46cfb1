#pragma once

#include "content/decors/Palette.h"
#include "content/decors/Spot.h"

namespace Content::Decors {

/// Chalk squares for `DecorBuilder::Paint`, from the origin 3.5 along z.
MeshBuilder Hopscotch();

/// A chalk sun for `DecorBuilder::Paint`, 0.9 across.
MeshBuilder ChalkSun();

/// Along x, 3.3 high and 3.2 wide.
Prop Swing();

/// A tower of bars under a little roof, 4.4 high, with a slide down to -x that ends 3.9 from the origin.
Prop ClimbingFrame(Color bars, Color deck);

/// A post behind a backboard, whose hoop hangs 3 high and 0.3 in front of the origin.
Prop BasketballHoop(Color post);

/// Resting on the ground, 0.44 across.
Prop Ball(Color leather);

/// 1.8 long and 1.1 high, side on, with its front wheel to -x.
Prop Bicycle(Color frame);

/// Hoops along x with a bicycle in every one but a few, `length` long.
Prop BikeRack(float length, const std::vector<Color>& bicycles);

}  // namespace Content::Decors
