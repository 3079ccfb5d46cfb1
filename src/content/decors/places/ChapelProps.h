#pragma once

#include "content/decors/Palette.h"
#include "content/decors/Spot.h"

/// A wedding chapel and what stands round it. Sizes are in metres; each stands on its origin.
namespace Content::Decors {

/// The village's roofs and stone, and its roses.
inline constexpr Color Slate = Rgb(0x7f90e8);
inline constexpr Color Fieldstone = Rgb(0xf0dcc8);
inline constexpr Color Rose = Rgb(0xff8fb5);
inline constexpr Color Blossom = Rgb(0xffc4dc);

/// A nave 9 wide and 14 deep to +z with its front on the origin, and a bell tower beside it on the left.
Prop Chapel();

/// The wedding arch over the churchyard gate: 3.4 wide, roses all over.
Prop FlowerArch();

/// 2.1 high under its roof, with a winch over the water.
Prop Well();

/// "Just married", heading for -x: ribbons on the bonnet and tins trailing from the back.
Prop WeddingCar();

}  // namespace Content::Decors
