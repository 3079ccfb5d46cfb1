/*
 * Answers questions about a baked mesh by way of Detour. The bake lies near y = 0, so points are
 * flattened on the way in and raised to the layout's height on the way out. Locate comes first in
 * each question, since Detour needs a polygon as well as a point. The query object reuses its
 * search nodes from call to call, so one mesh must not be searched by two threads at once,
 * although the methods are const.
 */
#include "engine/navigation/NavMesh.h"

#include <array>
#include <cfloat>

#include <DetourNavMeshQuery.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/NavBaker.h"

namespace Engine {
namespace {

using glm::value_ptr;

constexpr int SearchNodes = 2048;
constexpr int LongestCorridor = 256;
constexpr int MostCorners = 64;

/// A point this close to the mesh's edge counts as on it.
constexpr float EdgeTolerance = 0.05f;

/// A point of the baked mesh, which lies near y = 0.
struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point = Origin;
};

}  // namespace

// The query keeps a pointer to the mesh beside it. Both live on the heap behind NavMesh, so moving
// a NavMesh leaves that pointer valid.
struct NavMesh::Polygons {
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    float height = 0;

    std::optional<Spot> Locate(Vec3 point, float reach) const {
        const Vec3 center = AtHeight(point, 0);
        // The search box is square, so its corners lie beyond the reach. With a reach of 2, a
        // point 1.8 off along both x and z is 2.55 away, and the distance test below turns it
        // down.
        const Vec3 extents(reach, 1, reach);
        Spot spot;
        query.findNearestPoly(value_ptr(center), value_ptr(extents), &filter, &spot.polygon,
                              value_ptr(spot.point));
        if (!spot.polygon || Distance(AtHeight(spot.point, 0), center) > reach) return std::nullopt;
        return spot;
    }

    bool IsClearLine(const Spot& from, const Spot& to) const {
        dtRaycastHit hit{};
        query.raycast(from.polygon, value_ptr(from.point), value_ptr(to.point), &filter, 0, &hit);
        // Detour leaves t at FLT_MAX when the ray gets to its end without meeting an edge.
        return hit.t == FLT_MAX;
    }
};

NavMesh::NavMesh(const NavLayout& layout) : _polygons(std::make_unique<Polygons>()) {
    BakeNavMesh(layout, _polygons->mesh);
    // The query is tied to the mesh only once that has been baked.
    _polygons->query.init(&_polygons->mesh, SearchNodes);
    _polygons->height = layout.height;
}

// Defaulted here rather than in the header, because destroying Polygons needs its full definition.
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh::~NavMesh() = default;

bool NavMesh::Contains(Vec3 point) const {
    return Nearest(point, EdgeTolerance).has_value();
}

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float reach) const {
    const auto spot = _polygons->Locate(point, reach);
    if (!spot) return std::nullopt;
    return AtHeight(spot->point, _polygons->height);
}

void NavMesh::FindPath(Vec3 from, Vec3 to, NavPath& path) const {
    const auto& [mesh, query, filter, height] = *_polygons;
    path.corners.clear();
    path.corners.reserve(MostCorners);
    const auto start = _polygons->Locate(from, EdgeTolerance);
    const auto goal = _polygons->Locate(to, EdgeTolerance);
    path.status = start && goal ? NavPathStatus::Complete : NavPathStatus::Invalid;
    if (!start || !goal) return;

    // The search goes by the middles of edges, and can find a detour even across open ground.
    if (_polygons->IsClearLine(*start, *goal)) {
        path.corners = {AtHeight(start->point, height), AtHeight(goal->point, height)};
        return;
    }

    std::array<dtPolyRef, LongestCorridor> corridor{start->polygon};
    int length = 0;
    query.findPath(start->polygon, goal->polygon, value_ptr(start->point), value_ptr(goal->point), &filter,
                   corridor.data(), &length, LongestCorridor);
    // Detour ends the corridor at the polygon nearest the goal when it cannot get there, or cuts
    // it off at LongestCorridor. The corners then end on that last polygon.
    if (length == 0 || corridor[length - 1] != goal->polygon) path.status = NavPathStatus::Partial;

    int count = 0;
    // Detour writes plain floats into the vector's storage, so the full size must exist first and
    // is cut to the count afterwards.
    path.corners.resize(MostCorners);
    query.findStraightPath(value_ptr(start->point), value_ptr(goal->point), corridor.data(), length,
                           value_ptr(path.corners.front()), nullptr, nullptr, &count, MostCorners);
    path.corners.resize(count);
    for (Vec3& corner : path.corners) corner.y = height;
}

Vec3 NavMesh::Slide(Vec3 from, Vec3 to) const {
    const auto start = _polygons->Locate(from, EdgeTolerance);
    if (!start) return from;

    Vec3 end = start->point;
    // Detour wants room for the polygons it crosses, but one is enough: the next step locates its
    // start afresh.
    dtPolyRef visited = 0;
    int visitedCount = 0;
    _polygons->query.moveAlongSurface(start->polygon, value_ptr(start->point), value_ptr(to),
                                      &_polygons->filter, value_ptr(end), &visited, &visitedCount, 1);
    return AtHeight(end, _polygons->height);
}

}  // namespace Engine
