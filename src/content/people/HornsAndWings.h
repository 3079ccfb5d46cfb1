#pragma once

#include "engine/core/SceneObject.h"

namespace Content::Figures {

// Both are modelled about the head's centre, where the game puts them.
void BuildHorns(Engine::SceneObject& root);

/// They flap, and come with a halo.
void BuildWings(Engine::SceneObject& root);

}  // namespace Content::Figures
