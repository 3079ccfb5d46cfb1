#pragma once

#include "engine/math/Vector.h"

namespace Engine::Navigation {

/// Whether the point lies over the active surface's mesh, at any height.
bool IsOnMesh(Vec3 point);

}  // namespace Engine::Navigation
