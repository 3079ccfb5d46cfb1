#pragma once

#include <DetourNavMesh.h>

#include "engine/navigation/NavLayout.h"

namespace Engine {

/// Fills an empty mesh with the walkable part of a layout, near y = 0 whatever the layout's height.
/// Throws if there is none.
void BakeNavMesh(const NavLayout& layout, dtNavMesh& mesh);

}  // namespace Engine
