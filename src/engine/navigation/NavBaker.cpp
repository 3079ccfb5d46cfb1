/*
 * Turns a floor plan into a one-tile Detour mesh by way of Recast. The grounds are drawn as cells
 * into a flat slab around y = 0, the obstacles are struck out of them, and what remains is shrunk
 * by the clearance, split into regions, outlined and cut into polygons. BakeNavMesh then packs the
 * polygons into the tile. The order matters: shrinking comes after the obstacles, so that the
 * clearance holds around them as well as along the outer edges. A step that fails throws through
 * Require.
 */
#include "engine/navigation/NavBaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/math/Rotation.h"

namespace Engine {
namespace {

constexpr float CellSize = 0.2f;
constexpr float CellHeight = 0.1f;
constexpr float HalfThickness = 1;  ///< Of the slab that the ground and the obstacles are drawn into.
constexpr int HeadroomCells = 3;
constexpr int ClimbCells = 1;
constexpr int SmallestIslandCells = 8;
// Regions below this size, 16 square units, are merged into a neighbour where possible, which
// keeps the polygons few.
constexpr int MergedRegionCells = 400;
constexpr float OutlineErrorCells = 1;
constexpr int LongestEdgeCells = 40;
constexpr unsigned short WalkableFlag = 1;

// Ties a Recast object to its matching free function, so that it is released even when Require
// throws halfway through the bake.
template <class T>
auto Own(T* object, void (*free)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, free);
}

// Recast and Detour report failure by their return values; this turns them into the exception that
// callers of BakeNavMesh see.
void Require(bool succeeded) {
    if (!succeeded) throw std::invalid_argument("a navigation layout has no ground that can be walked on");
}

Vec3 OnFloor(Vec2 point, float y = 0) {
    return {point.x, y, point.y};
}

void DrawGrounds(rcContext& context, const std::vector<Rect>& grounds, rcHeightfield& field) {
    Require(!grounds.empty());
    Rect bounds = grounds.front();
    // One grid has to hold all the grounds, so it spans their common bounds; the gaps between them
    // simply stay empty.
    for (const Rect& ground : grounds) {
        bounds = {glm::min(bounds.min, ground.min), glm::max(bounds.max, ground.max)};
    }
    const Vec3 low = OnFloor(bounds.min, -HalfThickness);
    const Vec3 high = OnFloor(bounds.max, HalfThickness);
    int width = 0;
    int depth = 0;
    rcCalcGridSize(glm::value_ptr(low), glm::value_ptr(high), CellSize, &width, &depth);
    // The size is rounded to whole cells: a ground of 10 by 6 gives 50 by 30, while one narrower
    // than half a cell gives 0 and is refused.
    Require(width > 0 && depth > 0);
    Require(rcCreateHeightfield(&context, field, width, depth, glm::value_ptr(low), glm::value_ptr(high),
                                CellSize, CellHeight));

    constexpr std::array Triangles{0, 1, 2, 0, 2, 3};
    // The areas are marked walkable outright, with no slope test, so the winding of the triangles
    // does not matter.
    constexpr std::array Areas{RC_WALKABLE_AREA, RC_WALKABLE_AREA};
    for (const auto& [min, max] : grounds) {
        const std::array corners{OnFloor(min), OnFloor({min.x, max.y}), OnFloor(max),
                                 OnFloor({max.x, min.y})};
        Require(rcRasterizeTriangles(&context, glm::value_ptr(corners[0]), corners.size(), Triangles.data(),
                                     Areas.data(), Areas.size(), field));
    }
}

// A cell is struck out when its centre is covered, so an obstacle is made thick enough to cover some.
void StrikeOutObstacles(rcContext& context, const NavLayout& layout, rcCompactHeightfield& cells) {
    // No point of the grid is further from a cell centre than half a cell's diagonal, about 0.141.
    // A half width of 0.15 therefore reaches at least one centre, wherever the obstacle stands.
    constexpr float LeastHalfWidth = CellSize * 0.75f;
    for (const NavLayout::Box& box : layout.boxes) {
        const Quat turn = Euler(0, box.yaw, 0);
        const Vec2 half = glm::max(box.size / 2.0f, LeastHalfWidth);
        // The side signs pick a corner in the box's own axes, which is turned by the yaw before it
        // is moved to the centre.
        const auto corner = [&](Vec2 side) { return OnFloor(box.center) + turn * OnFloor(half * side); };
        const std::array corners{corner({-1, -1}), corner({-1, 1}), corner({1, 1}), corner({1, -1})};
        rcMarkConvexPolyArea(&context, glm::value_ptr(corners[0]), corners.size(), -HalfThickness,
                             HalfThickness, RC_NULL_AREA, cells);
    }
    for (const NavLayout::Round& round : layout.rounds) {
        const Vec3 base = OnFloor(round.center, -HalfThickness);
        rcMarkCylinderArea(&context, glm::value_ptr(base), std::max(round.radius, LeastHalfWidth),
                           2 * HalfThickness, RC_NULL_AREA, cells);
    }
}

void BuildPolygons(const NavLayout& layout, rcPolyMesh& polygons) {
    rcContext context(false);
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    DrawGrounds(context, layout.grounds, *field);

    const auto cells = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, HeadroomCells, ClimbCells, *field, *cells));
    StrikeOutObstacles(context, layout, *cells);
    // The clearance is rounded to whole cells: 0.4 becomes 2 cells, but 0.25 becomes 1 and so
    // keeps 0.2.
    Require(
        rcErodeWalkableArea(&context, static_cast<int>(std::lround(layout.clearance / CellSize)), *cells));
    // The regions are grown from this distance field, so it has to be built after the last change
    // to the walkable cells.
    Require(rcBuildDistanceField(&context, *cells));
    Require(rcBuildRegions(&context, *cells, 0, SmallestIslandCells, MergedRegionCells));

    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *cells, OutlineErrorCells, LongestEdgeCells, *outlines));
    // Building outlines can succeed and still find none, when obstacles and clearance have used up
    // the ground.
    Require(outlines->nconts > 0);
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons));
    // A query filter passes over polygons that have no flag set, so without this no path or point
    // would be found.
    std::fill_n(polygons.flags, polygons.npolys, WalkableFlag);
}

}  // namespace

void BakeNavMesh(const NavLayout& layout, dtNavMesh& mesh) {
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    BuildPolygons(layout, *polygons);

    dtNavMeshCreateParams tile{};
    tile.verts = polygons->verts;
    tile.vertCount = polygons->nverts;
    tile.polys = polygons->polys;
    tile.polyFlags = polygons->flags;
    tile.polyAreas = polygons->areas;
    tile.polyCount = polygons->npolys;
    tile.nvp = polygons->nvp;
    rcVcopy(tile.bmin, polygons->bmin);
    rcVcopy(tile.bmax, polygons->bmax);
    tile.walkableClimb = HalfThickness;
    // The vertices are stored as cell counts from bmin, and these sizes turn them back into world
    // units.
    tile.cs = CellSize;
    tile.ch = CellHeight;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size));
    // With this flag the mesh takes ownership of the data and frees it. The data is a copy, so the
    // polygons may go when this returns.
    Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
}

}  // namespace Engine
