#include "engine/navigation/NavigationSystem.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"

namespace Engine {

NavigationSystem& NavigationSystem::Current() {
    return World::Current().Use<NavigationSystem>();
}

NavMeshPtr NavigationSystem::Mesh() const {
    return surfaces.empty() ? nullptr : surfaces.back()->mesh;
}

void NavigationSystem::Run(Phase phase) {
    if (phase != Phase::Agents) return;
    const NavMeshPtr mesh = Mesh();
    for (NavAgent* agent : agents) {
        // One that leaves with the old surface must not be seen to jump onto the new.
        if (!agent->IsDoomed()) agent->Advance(mesh, agents, Time::Delta());
    }
}

}  // namespace Engine
