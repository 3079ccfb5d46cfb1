#pragma once

#include <vector>

#include "engine/core/Template.h"

namespace Content {

/// What the bonus module holds: the three weapons.
std::vector<Engine::Template> BonusTemplates();

}  // namespace Content
