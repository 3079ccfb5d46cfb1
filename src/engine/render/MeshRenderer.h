#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;

    /// Drawn in place of `mesh` by a camera at least `distantFrom` away: a coarser one that looks the same
    /// there.
    MeshPtr distantMesh;
    float distantFrom = 0;

    /// Free for what stands still; what moves is drawn a second time. Leave it off for small details, for
    /// the ground and for what the camera carries.
    bool castsShadow = true;

    /// Paid for by the pixel: leave it off for backdrops and for what the camera carries.
    bool receivesShadow = true;

    /// A billboard: it takes the camera's rotation in place of its object's, and so shows its -z side.
    bool facesCamera = false;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr shape, MaterialPtr look = nullptr);

    void Submit(DrawQueue& queue) const override;
};

}  // namespace Engine
