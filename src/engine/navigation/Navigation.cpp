/*
 * Asks the current world's mesh, and answers no when there is none.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavigationSystem.h"

namespace Engine::Navigation {

bool IsOnMesh(Vec3 point) {
    const NavMeshPtr mesh = NavigationSystem::Current().Mesh();
    return mesh && mesh->Contains(point);
}

}  // namespace Engine::Navigation
