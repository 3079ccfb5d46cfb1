#pragma once

#include "content/decors/DecorBuilder.h"

namespace Content::Decors {

/// A hoarding on two legs: an object "Billboard" whose children "AdSurface" and, at the back, "AdPlacement"
/// draw the 16:9 faces, 4.8 wide, each with a material of its own. `legs` is the height of the face's lower
/// edge above the spot.
void AddBillboard(DecorBuilder& decor, const Spot& spot, Color frame, float legs = 2.5f);

}  // namespace Content::Decors
