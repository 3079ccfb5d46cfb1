#pragma once

#include "engine/render/Environment.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// The sky's gradient as a half sphere of radius 1, to be seen from its centre.
class SkyDome {
public:
    /// Built again only when the colours change.
    const Mesh& MeshFor(const Sky& sky);

private:
    MeshPtr _mesh;
    Color _zenith;
    Color _horizon;
};

}  // namespace Engine
