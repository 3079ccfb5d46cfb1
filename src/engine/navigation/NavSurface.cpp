/*
 * Surfaces join at the back of the list, so disabling the last restores its predecessor.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/NavigationSystem.h"

namespace Engine {

void NavSurface::OnEnable() {
    NavigationSystem::Current().surfaces.push_back(this);
}

void NavSurface::OnDisable() {
    std::erase(NavigationSystem::Current().surfaces, this);
}

}  // namespace Engine
