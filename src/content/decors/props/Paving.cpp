/*
 * Builds flat ground shapes at y = 0, from single patches to whole pavements. The pavements
 * stretch their pieces to fill the given area exactly: CountIn picks how many fit, and the area
 * divided by that count gives the real size. Joints are gaps left between the pieces, not
 * geometry.
 */
#include "content/decors/props/Paving.h"

#include <cmath>

#include "content/decors/Palette.h"
#include "engine/math/RandomSource.h"
#include "engine/math/Scalar.h"

namespace Content::Decors {
namespace {

constexpr int RoundSides = 40;

Color Weathered(Color color, RandomSource& random) {
    // Darker and lighter are equally likely, but the lighter shades range further: up to 16%
    // against 3.5%.
    return Shade(color, random.Int(0, 1) ? random.Float(0.965f, 1) : random.Float(1, 1.16f));
}

int CountIn(float length, float piece) {
    // Rounds to the nearest count, and never to zero, since callers divide by it: a length of 10
    // in pieces of 3 gives 3, each then 3.33 long.
    return std::max(1, static_cast<int>(std::lround(length / piece)));
}

void AddPatch(MeshBuilder& shapes, Rect area, float joint, Color color) {
    // The patch shrinks around its centre, leaving half a joint on each side, so two neighbours
    // are one full joint apart.
    shapes.Plane(area.Size() - joint, color, {area.Center().x, 0, area.Center().y});
}

}  // namespace

MeshBuilder Patch(Rect area, Color color) {
    MeshBuilder patch;
    AddPatch(patch, area, 0, color);
    return patch;
}

MeshBuilder Oval(Vec2 center, Vec2 radii, Color color) {
    return MeshBuilder()
        .Detail(RoundSides)
        .Disc(1, color, {{center.x, 0, center.y}, {}, {radii.x, 1, radii.y}});
}

MeshBuilder Band(Vec2 center, float innerRadius, float outerRadius, Color color) {
    // The profile runs from the outer edge to the inner one so that the ring faces up.
    return MeshBuilder()
        .Detail(RoundSides)
        .Lathe({{outerRadius, 0}, {innerRadius, 0}}, color, {center.x, 0, center.y});
}

MeshBuilder Tiles(Rect area, Vec2 tile, Color even, Color odd, float joint) {
    const int columns = CountIn(area.Size().x, tile.x);
    const int rows = CountIn(area.Size().y, tile.y);
    const Vec2 size = area.Size() / Vec2(columns, rows);
    MeshBuilder tiles;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 corner = area.min + size * Vec2(column, row);
            AddPatch(tiles, {corner, corner + size}, joint, (row + column) % 2 ? odd : even);
        }
    }
    return tiles;
}

MeshBuilder Slabs(Rect area, Vec2 slab, Color color, float joint) {
    const int columns = CountIn(area.Size().x, slab.x);
    const int rows = CountIn(area.Size().y, slab.y);
    const Vec2 size = area.Size() / Vec2(columns, rows);
    RandomSource random;
    MeshBuilder slabs;
    for (int row = 0; row < rows; ++row) {
        const int shifted = row % 2;
        // An odd row starts half a slab early and needs one more slab to reach the far edge. With
        // 3 columns of width 1 it is cut to 0.5, 1, 1 and 0.5.
        for (int column = 0; column < columns + shifted; ++column) {
            const Vec2 corner = area.min + size * Vec2(column - shifted * 0.5f, row);
            AddPatch(slabs, {glm::max(corner, area.min), glm::min(corner + size, area.max)}, joint,
                     Weathered(color, random));
        }
    }
    return slabs;
}

MeshBuilder Cobbles(Vec2 center, float innerRadius, float outerRadius, float stone, Color color) {
    constexpr float Joint = 0.06f;
    const int courses = CountIn(outerRadius - innerRadius, stone);
    const float depth = (outerRadius - innerRadius) / courses;
    RandomSource random;
    MeshBuilder cobbles;
    for (int course = 0; course < courses; ++course) {
        const float inside = innerRadius + depth * course;
        // Counted along the inner edge, the shortest, so that stones of one width do not overlap
        // there.
        const int count = CountIn(2 * Pi * inside, stone * 1.3f);
        const Vec2 size = Vec2(2 * Pi * inside / count, depth) - Joint;
        // Odd courses start half a stone further round, which staggers the joints: 7.5 degrees for
        // 24 stones.
        const float first = course % 2 * 180.0f / count;
        for (const Spot& spot :
             Ring(center, inside + depth / 2, first, first + 360 - 360.0f / count, count)) {
            cobbles.Plane(size, Weathered(color, random), spot.ToPlacement());
        }
    }
    return cobbles;
}

MeshBuilder Repeated(const MeshBuilder& shape, const Spots& spots) {
    MeshBuilder all;
    for (const Spot& spot : spots) all.Add(shape, spot.ToPlacement());
    return all;
}

}  // namespace Content::Decors
