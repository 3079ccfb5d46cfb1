#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {

/// Makes its mesh the one that agents walk on while it is active; of several, the last one enabled counts.
/// The mesh does not move with the object.
class NavSurface final : public Component {
public:
    NavMeshPtr mesh;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
