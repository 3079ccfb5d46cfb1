#pragma once

#include "content/decors/Palette.h"
#include "content/decors/Spot.h"

/// The store at the end of the car park, and what its shoppers push about. Sizes are in metres.
namespace Content::Decors {

class DecorBuilder;

/// The store's red, on its sign, its awnings and its trolleys' shelters.
inline constexpr Color Brand = Rgb(0xf2506a);
/// The verges round its car park, and packs on its shelves.
inline constexpr Color Lime = Rgb(0xa6e36b);

/// 30 wide, 7.5 high and 18 deep to +z, with its front on the origin: glass, an entrance under a canopy, and
/// the board of the sign over the parapet.
Prop Supermarket();

/// The sign's lit face, on the board of a supermarket standing at `spot`.
void AddSupermarketSign(DecorBuilder& decor, const Spot& spot);

/// A chunky plastic trolley, pushed towards -z: 1 long and 1.1 high.
Prop Trolley(Color plastic);

/// A roof over a row of nested trolleys, which runs along x.
Prop TrolleyShelter(Color plastic);

/// Three crates on a pallet, 1.2 by 1.
Prop Pallet();

}  // namespace Content::Decors
