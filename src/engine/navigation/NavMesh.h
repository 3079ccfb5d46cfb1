#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/NavLayout.h"
#include "engine/navigation/NavPath.h"

namespace Engine {

/// Level ground that agents can walk on, in world space. Baking takes milliseconds, so share one with
/// `Cached<const NavMesh>(name, [] { return NavMesh(layout); })`.
/// The height of a point passed in is ignored; points come back at the ground's.
class NavMesh {
public:
    /// Throws if the layout leaves nowhere to stand.
    explicit NavMesh(const NavLayout& layout);
    NavMesh(NavMesh&&) noexcept;
    ~NavMesh();

    bool Contains(Vec3 point) const;

    /// The closest point of the mesh, if there is one within `reach`.
    std::optional<Vec3> Nearest(Vec3 point, float reach) const;

    /// Reuses the path's storage.
    void FindPath(Vec3 from, Vec3 to, NavPath& path) const;

    /// Where a short step from a point of the mesh ends, sliding along any edge in its way.
    Vec3 Slide(Vec3 from, Vec3 to) const;

private:
    struct Polygons;

    std::unique_ptr<Polygons> _polygons;
};

using NavMeshPtr = std::shared_ptr<const NavMesh>;

}  // namespace Engine
