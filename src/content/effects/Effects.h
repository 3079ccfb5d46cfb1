#pragma once

#include <vector>

#include "engine/core/Template.h"

namespace Content {

/// Every effect that the game asks its registry for by name. Bursts destroy themselves when they are over;
/// the others last until the game destroys them.
std::vector<Engine::Template> NamedEffects();

/// One burst for each `ArrowType`, in its order, for the middle of a person's body. Each is over within 2 s.
std::vector<Engine::Template> ImpactEffects();

}  // namespace Content
