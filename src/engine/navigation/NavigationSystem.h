#pragma once

#include <vector>

#include "engine/core/System.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {

class NavAgent;
class NavSurface;

/// Moves the active agents over the active surface.
class NavigationSystem final : public System {
public:
    /// Each in the order enabled; the components enter and leave by themselves.
    std::vector<NavSurface*> surfaces;
    std::vector<NavAgent*> agents;

    static NavigationSystem& Current();

    /// Null while there is no surface.
    NavMeshPtr Mesh() const;

    void Run(Phase phase) override;
};

}  // namespace Engine
