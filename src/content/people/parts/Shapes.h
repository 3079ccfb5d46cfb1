#pragma once

#include "engine/render/MeshBuilder.h"

/// Small models that several parts share. Each is centred on the origin and shows its front to +z.
namespace Content::Figures::Shapes {

using Engine::Color;
using Engine::MeshBuilder;

/// A cap that covers a ball from its top down to `degrees`, with a rim that turns inward.
MeshBuilder Shell(float radius, float degrees, Color color);

/// `count` copies of a part, turned evenly about the y axis.
MeshBuilder Ring(const MeshBuilder& part, int count);

MeshBuilder Flower(float radius, Color petals, Color middle);
MeshBuilder Ribbon(float halfWidth, Color color);
MeshBuilder Plus(float size, Color color);

/// Two rims and a bridge, placed before the eyes of a head at the origin.
MeshBuilder Spectacles(Color color);

}  // namespace Content::Figures::Shapes
