#pragma once

#include "content/decors/Palette.h"
#include "content/decors/Spot.h"

/// A snowy village's things, in cool tints that keep people readable against the snow.
namespace Content::Decors {

inline constexpr Color Drift = Rgb(0xf4f8ff);
inline constexpr Color Needles = Rgb(0x2f9c7a);
inline constexpr Color Timber = Rgb(0xc9804e);

/// A `Pine` with snow on each tier.
Prop SnowyPine(Color needles = Needles);

/// 2.55 high, facing -z.
Prop Snowman(Color scarf);

/// A pine dressed for the holidays: the landmark behind the far stage.
Prop FestiveTree();

/// With its seat to -z, for skaters lacing up.
Prop SkatersBench();

/// Along z, with a parcel on it.
Prop Sled(Color paint);

/// A pair stuck upright in the snow, with their poles.
Prop Skis(Color paint);

/// Logs along z under a cap of snow, 1.1 high.
Prop Woodpile();

/// A hut that sells hot drinks, with its counter to -z.
Prop DrinksHut();

/// Its mouth to -z.
Prop HockeyGoal();

}  // namespace Content::Decors
