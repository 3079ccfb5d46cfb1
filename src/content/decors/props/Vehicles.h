#pragma once

#include "content/decors/Palette.h"
#include "content/decors/Spot.h"

namespace Content::Decors {

/// Side on, heading for -x: 4.4 long and 2.1 high.
Prop Car(Color paint);

/// Side on, heading for -x: 5.2 long and 3 high, with a blank flank for an emblem.
Prop Van(Color paint, Color stripe);

/// Side on, heading for -x: 8 long and 3 high, behind a short bonnet.
Prop SchoolBus(Color paint);

/// Afloat, along x, with its deck at height 1.
Prop Hull(Vec2 size, Color paint);

/// Afloat, along x, 6.5 high with its sails set.
Prop SailingBoat(Color paint, Color jib);

/// Two wheels on an axle along z, `track` apart, resting on the ground.
Prop Axle(float radius, float track);

}  // namespace Content::Decors
