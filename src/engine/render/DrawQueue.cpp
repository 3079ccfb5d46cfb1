/*
 * Gathers one camera's draws as a list of items and one shared buffer of loose geometry. `Begin`
 * empties both and notes the viewer's axes; each `Collect` then names the renderer whose `Submit`
 * calls back into the adding methods, which mark their items with that owner and its material.
 * Adding therefore belongs inside `Collect`, after `Begin`.
 */
#include "engine/render/DrawQueue.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/render/Renderer.h"

namespace Engine {

void DrawQueue::Begin(const Viewpoint& viewer) {
    _viewer = viewer;
    _right = viewer.Right();
    _up = viewer.Up();
    _items.clear();
    _loose.vertices.clear();
    _loose.indices.clear();
}

void DrawQueue::Collect(const Renderer& renderer) {
    _submitter = &renderer;
    renderer.Submit(*this);
}

void DrawQueue::AddMesh(const Mesh& mesh, const Mat4& toWorld, ShadowRole shadow) {
    if (mesh.Indices().empty()) return;
    Item& item = NewItem();
    item.mesh = &mesh;
    item.toWorld = toWorld;
    item.shadow = shadow;
    item.bounds = mesh.LocalBounds();
}

void DrawQueue::AddMeshCopy(const Mesh& mesh, const Mat4& toWorld, Color tint) {
    Item& item = LooseItem();
    const auto first = static_cast<std::uint32_t>(_loose.vertices.size());
    for (Vertex vertex : mesh.Vertices()) {
        vertex.position = TransformPoint(toWorld, vertex.position);
        // The w of 0 keeps the translation out of the normal.
        vertex.normal = toWorld * Vec4(vertex.normal, 0);
        vertex.color = ToPixel(ToColor(vertex.color) * tint);
        // Loose vertices are already in the world, so the item's `toWorld` stays the identity and
        // its bounds are world bounds.
        item.bounds.Include(vertex.position);
        _loose.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : mesh.Indices()) _loose.indices.push_back(first + index);
    item.indexCount += 3 * mesh.TriangleCount();
}

void DrawQueue::AddQuad(const std::array<QuadCorner, 4>& corners) {
    Item& item = LooseItem();
    const auto first = static_cast<std::uint32_t>(_loose.vertices.size());
    for (const QuadCorner& corner : corners) {
        item.bounds.Include(corner.position);
        _loose.vertices.push_back(
            {.position = corner.position, .uv = corner.uv, .color = ToPixel(corner.color)});
    }
    // The buffer is shared, so indices are shifted: a quad added after four vertices gets 4, 5, 6,
    // 4, 6, 7.
    for (const std::uint32_t index : QuadIndices) _loose.indices.push_back(first + index);
    item.indexCount += static_cast<int>(QuadIndices.size());
}

void DrawQueue::AddBillboard(Vec3 center, Vec2 size, float degrees, Color color) {
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    // At 90 degrees x points along the viewer's up and y along its left, which is a quarter turn
    // anticlockwise.
    const Vec3 x = (_right * cosine + _up * sine) * (size.x / 2);
    const Vec3 y = (_up * cosine - _right * sine) * (size.y / 2);
    AddQuad({{{center - x - y, {0, 0}, color},
              {center - x + y, {0, 1}, color},
              {center + x + y, {1, 1}, color},
              {center + x - y, {1, 0}, color}}});
}

DrawQueue::Item& DrawQueue::NewItem() {
    // Items hold plain pointers, so the renderer and its material must stay alive until the queue
    // is drawn.
    const Material* material = _submitter->material ? _submitter->material.get() : &_plainMaterial;
    return _items.emplace_back(Item{.owner = _submitter, .material = material});
}

DrawQueue::Item& DrawQueue::LooseItem() {
    // The last item can grow only if it is this renderer's and has no mesh. Otherwise a new run
    // starts at the buffer's end, which keeps each run unbroken and the order of adding intact.
    if (_items.empty() || _items.back().owner != _submitter || _items.back().mesh) {
        NewItem().firstIndex = static_cast<int>(_loose.indices.size());
    }
    return _items.back();
}

}  // namespace Engine
