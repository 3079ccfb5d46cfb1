#pragma once

#include "content/decors/DecorBuilder.h"

namespace Content::Decors {

/// Degrees to the right of +z, from `first` round to `last`.
struct Bearings {
    float first = 0;
    float last = 360;
};

void AddClouds(DecorBuilder& decor);

/// Two rows of round hills, from about 110 away.
void AddHills(DecorBuilder& decor, Color color, Bearings bearings = {});

/// Two rows of rocky peaks capped with snow, from about 170 away and 40 to 90 high.
void AddMountains(DecorBuilder& decor, Color rock, Color snow, Bearings bearings = {});

/// Towers in shades of one colour, about 110 away.
void AddSkyline(DecorBuilder& decor, Color color, Bearings bearings = {});

/// A belt of plain trees at `distance`.
void AddWoods(DecorBuilder& decor, Color leaves, float distance, Bearings bearings = {});

/// 16 high, to hang in the sky; its basket is on the origin.
Prop HotAirBalloon(Color even, Color odd);

}  // namespace Content::Decors
