#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "game/core/ArrowType.h"

/// The named effects by where they go; each group has a file of its name.
namespace Content::Fx {

/// Loops about the centre of a head, whose face looks along +z.
std::vector<Engine::Template> HeadEffects();
std::vector<Engine::Template> Sickness();

/// What is worn on a head.
std::vector<Engine::Template> Costumes();

/// Words and emoji above a person.
std::vector<Engine::Template> Signs();

std::vector<Engine::Template> HeldThings();

/// Loops over the spot where two people meet.
std::vector<Engine::Template> PairEffects();

/// What ends by itself.
std::vector<Engine::Template> Bursts();
void BuildImpact(Engine::SceneObject& root, Orvane::ArrowType feeling);

}  // namespace Content::Fx
