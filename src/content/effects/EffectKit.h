#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshBuilder.h"

/// What effects are put together from. Each `Add...` makes a new child of `parent`.
namespace Content::Fx {

// This namespace is the effects' own workshop, and nearly every word in it is the engine's.
using namespace Engine;

inline constexpr Color Gold = Rgb(0xffcf33);
inline constexpr Color Cream = Rgb(0xfff6e6);
inline constexpr Color Ink = Rgb(0x3b2a5a);

/// Clear of the paving, for what lies on the ground.
inline constexpr float GroundClearance = 0.08f;

/// Six bright colours.
std::vector<Color> PartyColors();

/// From assets/Sprites/Effects. The white ones are there to be tinted.
TexturePtr Picture(std::string_view name);
TexturePtr Emoji(std::string_view emoji);

/// A ball, and a lump of three, both about 1 across: smoke, cream, goo.
MeshPtr Blob();
MeshPtr Puff();

// Sizes over a lifetime. Particles leave by shrinking, as toys would: it needs no blending.
Curve Swell();   ///< Grows quickly, shrinks slowly.
Curve Pop();     ///< Overshoots, holds, and snaps away.
Curve Expand();  ///< Grows ever more slowly; to go with `FadeOut`.
Gradient FadeOut();

ParticleSystem& AddSprites(SceneObject& parent, TexturePtr texture, ParticleSettings settings);

/// Lit, opaque copies of `mesh`.
ParticleSystem& AddChunks(SceneObject& parent, MeshPtr mesh, ParticleSettings settings);

/// Twinkles that keep appearing within `extent` of `center`.
void AddTwinkles(SceneObject& parent, Vec3 center, Vec3 extent, float rate, Color color);

/// The run's one mesh called `name`, made by `model` on first use.
MeshPtr Model(std::string_view name, MeshBuilder (*model)());
SceneObject& AddModel(SceneObject& parent, std::string_view name, MeshBuilder (*model)(), Vec3 at = Origin);

/// A picture that faces the camera, and one that lies flat.
SceneObject& AddCard(SceneObject& parent, TexturePtr texture, Vec2 size, Vec3 at, Color color = White);
SceneObject& AddDecal(SceneObject& parent, TexturePtr texture, float size, Vec3 at, Color color = White);

}  // namespace Content::Fx
