/*
 * Chooses, afresh for each camera, the mesh and the pose that an object hands to the draw queue,
 * so one frame can show it coarse to a far camera and fine to a near one.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/DrawQueue.h"

namespace Engine {

MeshRenderer::MeshRenderer(MeshPtr shape, MaterialPtr look) : mesh(std::move(shape)) {
    material = std::move(look);
}

void MeshRenderer::Submit(DrawQueue& queue) const {
    if (!mesh) return;
    const SceneObject& object = Object();
    // `distantMesh` only ever stands in for `mesh`: without `mesh` nothing is drawn at any
    // distance.
    const bool isDistant = distantMesh && Distance(object.Position(), queue.Viewer().position) >= distantFrom;
    const Mesh& shown = isDistant ? *distantMesh : *mesh;
    if (facesCamera) {
        // Either shadow flag is ignored for a billboard.
        const Mat4 facing = Compose(object.Position(), queue.Viewer().rotation, object.Scale());
        queue.AddMesh(shown, facing, {.casts = false, .receives = false});
    } else {
        queue.AddMesh(shown, object.Matrix(), {.casts = castsShadow, .receives = receivesShadow});
    }
}

}  // namespace Engine
