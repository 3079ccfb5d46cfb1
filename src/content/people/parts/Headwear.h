#pragma once

#include "content/people/parts/Part.h"

/// The makings of hats. A hat is modelled upright about the head's centre, with its brim at `BrimHeight`.
namespace Content::Figures::Headwear {

using Engine::Color;
using Engine::MeshBuilder;

inline constexpr float BrimHeight = 0.19f;

/// Worn pushed back, since the player looks down on the faces.
Part Hat(std::string_view name, MeshBuilder (*model)());

MeshBuilder RoundCrown(Color color);
MeshBuilder FlatCrown(float topRadius, float height, Color color);
MeshBuilder Band(Color color);

/// `droop` is how far its edge hangs; negative curls it up.
MeshBuilder Brim(float radius, float droop, Color color);
MeshBuilder Peak(Color color);

/// A round crown with a peak.
MeshBuilder Cap(Color crown, Color peak);

/// On a strap, with the lenses up on the forehead.
MeshBuilder Goggles(Color frame, Color lens);

}  // namespace Content::Figures::Headwear
