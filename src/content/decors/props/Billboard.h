#pragma once

#include "content/decors/DecorBuilder.h"

namespace Content::Decors {

/// A hoarding on two legs: an object "Billboard" whose children "AdSurface" and, at the back, "Back" draw
/// the 16:9 faces, 4.8 wide, each with a material of its own. `legs` is the height of the face's lower edge
/// above the spot.
void AddBillboard(DecorBuilder& decor, const Spot& spot, Color frame, float legs = 2.5f);

/// A smaller framed poster on one post, as a street puts up beside its pavement: an object "PosterBoard"
/// whose child "AdPlacement" draws the 16:9 face, 3.2 wide, with a material of its own, turned to -z as the
/// spot faces. `post` is the height of the frame's lower edge above the spot.
void AddPosterBoard(DecorBuilder& decor, const Spot& spot, Color frame, float post = 2);

}  // namespace Content::Decors
