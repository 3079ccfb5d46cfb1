#pragma once

#include <array>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Viewpoint.h"

namespace Engine {

class Renderer;

struct QuadCorner {
    Vec3 position = Origin;  ///< In the world.
    Vec2 uv{0};
    Color color;
};

struct ShadowRole {
    bool casts = false;
    bool receives = false;
};

/// What the renderers want drawn for one camera; each adds to it from `Renderer::Submit`, and all it adds has
/// its material. One renderer's quads and mesh copies make one draw, in the order added, without shadows.
class DrawQueue {
public:
    /// One draw: a mesh, or a run of `Loose()` indices when there is none.
    struct Item {
        const Renderer* owner = nullptr;
        const Material* material = nullptr;
        const Mesh* mesh = nullptr;
        Mat4 toWorld{1};
        ShadowRole shadow{};
        Bounds bounds{};  ///< Before `toWorld`.
        int firstIndex = 0;
        int indexCount = 0;

        bool IsOpaque() const { return material->blend == Blend::Opaque && material->color.a >= 1; }
    };

    const Viewpoint& Viewer() const { return _viewer; }

    /// The mesh must outlive the frame.
    void AddMesh(const Mesh& mesh, const Mat4& toWorld, ShadowRole shadow);

    /// For many copies of a small mesh, such as particles.
    void AddMeshCopy(const Mesh& mesh, const Mat4& toWorld, Color tint);

    /// The corners run round the quad; clockwise, unless the material is two-sided.
    void AddQuad(const std::array<QuadCorner, 4>& corners);

    /// A quad that faces the camera and shows the whole texture, turned anticlockwise by `degrees`.
    void AddBillboard(Vec3 center, Vec2 size, float degrees, Color color);

    // For the code that draws.
    void Begin(const Viewpoint& viewer);
    void Collect(const Renderer& renderer);
    const std::vector<Item>& Items() const { return _items; }
    const Geometry& Loose() const { return _loose; }

private:
    Item& NewItem();
    Item& LooseItem();

    Viewpoint _viewer;
    Vec3 _right = Axis::Right;
    Vec3 _up = Axis::Up;
    Material _plainMaterial;
    const Renderer* _submitter = nullptr;
    std::vector<Item> _items;
    Geometry _loose;
};

}  // namespace Engine
