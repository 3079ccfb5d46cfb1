#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/Frustum.h"
#include "engine/render/MeshPatches.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GeometryBuffer.h"
#include "engine/render/gl/RenderTarget.h"

namespace Engine::Gl {

/// The graphics device's copies of meshes and textures, made on first use and dropped with their originals,
/// or once they have gone unused for a while: a software renderer holds them in main memory, and a decor
/// that was left keeps its meshes and pictures. What a camera draws into stays.
class DeviceAssets {
public:
    /// Drawn frames, half a second at 60 a second: long enough for what only blinks out of view.
    static constexpr long long IdleFrames = 30;

    /// Draws the patches of a mesh that `view`, in the mesh's own space, may show.
    void Draw(const Mesh& mesh, const Frustum& view);

    /// Uploads what has changed. Making a texture's pixels may draw, so this precedes the pass that shows it.
    void Prepare(const Texture& texture);

    /// A prepared texture.
    void Bind(const Texture& texture) const;

    /// From now on, the texture shows what is drawn into this.
    RenderTarget& TargetOf(const Texture& texture, int samples);

    /// Once a frame, before any drawing.
    void DropUnused();

private:
    struct MeshCopy {
        Ref<const Mesh> original;
        GeometryBuffer buffer;
        std::vector<MeshPatches::Patch> patches;
        long long lastUsed = 0;
    };

    struct TextureCopy {
        Ref<const Texture> original;
        TextureName name;
        std::optional<unsigned> version;
        std::optional<RenderTarget> target;
        long long lastUsed = 0;
    };

    std::unordered_map<const Mesh*, MeshCopy> _meshes;
    std::unordered_map<const Texture*, TextureCopy> _textures;
    long long _frame = 0;
};

}  // namespace Engine::Gl
