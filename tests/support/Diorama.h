#pragma once

#include "engine/core/SceneObject.h"

namespace Testing {

/// A small park that shows every shape of the kit, with a camera that looks at it from a balcony.
void BuildDiorama(Engine::SceneObject& scene);

}  // namespace Testing
