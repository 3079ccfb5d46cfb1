/*
 * Builds the flat shapes and the normals of plane curves. `Extrusion` first cleans its outline and
 * makes it anticlockwise, because both the ear clipping and the outward normals depend on that; it
 * then makes two faces and joins them with a rim. `WithNormals` also serves the lathe, where the
 * curve is open. `Quad` and `Disc` are laid out directly.
 */
#include <algorithm>
#include <numeric>

#include "engine/render/shapes/Shapes.h"
#include "engine/render/shapes/Stitching.h"

namespace Engine::Shapes {
namespace {

/// A corner that turns by more than about 50 degrees is sharp.
constexpr float SharpCornerCosine = 0.64f;

/// Positive when the way from a over b to c bends to the left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // The cross product of the two ways from a, which is twice the triangle's signed area; 0 means
    // the points lie on one line.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// An edge of no length has no direction, so `WithNormals` could not normalize it. A closed outline
// may also repeat its first point at the end.
void DropRepeats(std::vector<Vec2>& points, bool closed) {
    const auto coincide = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (closed && points.size() > 1 && coincide(points.front(), points.back())) points.pop_back();
}

// Sums a fan of signed triangles from the first point. Parts outside a concave outline cancel out,
// so the sign holds for those too.
bool RunsClockwise(const std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    return area < 0;
}

/// Clips the ears of an anticlockwise outline; the triangles run anticlockwise too.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::array<std::uint32_t, 3>> triangles;
    Ring left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // After each cut the search starts over, since the neighbours' corners have changed. A square
    // gives {3, 0, 1}, then {3, 1, 2}. If no corner can be cut, `tip` runs off the end and the
    // triangles found so far are returned.
    for (std::size_t tip = 0; left.size() >= 3 && tip < left.size();) {
        const std::array ear{left[(tip + left.size() - 1) % left.size()], left[tip],
                             left[(tip + 1) % left.size()]};
        const Vec2 a = outline[ear[0]];
        const Vec2 b = outline[ear[1]];
        const Vec2 c = outline[ear[2]];
        const auto intrudes = [&](std::uint32_t index) {
            const Vec2 p = outline[index];
            // Corners are told apart by position, so a point that coincides with one does not
            // block the ear; a point on an edge does.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                   Turn(c, a, p) >= 0;
        };
        if (Turn(a, b, c) <= 0 || std::ranges::any_of(left, intrudes)) {
            ++tip;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
        tip = 0;
    }
    return triangles;
}

}  // namespace

std::vector<CurvePoint> WithNormals(std::vector<Vec2> points, bool closed) {
    DropRepeats(points, closed);
    std::vector<CurvePoint> curve;
    const std::size_t count = points.size();
    if (count < 2) return curve;

    // The edge turned a quarter clockwise: (1, 0) gives (0, -1), which is outwards for an
    // anticlockwise outline. The index wraps round.
    const auto edgeNormal = [&](std::size_t from) {
        const Vec2 along = glm::normalize(points[(from + 1) % count] - points[from % count]);
        return Vec2(along.y, -along.x);
    };
    for (std::size_t i = 0; i < count; ++i) {
        // The ends of an open curve have one edge only, so it stands in for both and yields a
        // single point.
        const Vec2 before = edgeNormal(closed || i > 0 ? i + count - 1 : i);
        const Vec2 after = edgeNormal(closed || i + 1 < count ? i : i - 1);
        if (glm::dot(before, after) > SharpCornerCosine) {
            curve.push_back({points[i], glm::normalize(before + after)});
        } else {
            curve.push_back({points[i], before});
            curve.push_back({points[i], after});
        }
    }
    return curve;
}

Geometry Extrusion(std::vector<Vec2> outline, float depth) {
    DropRepeats(outline, true);
    if (RunsClockwise(outline)) std::ranges::reverse(outline);
    const auto triangles = Triangulate(outline);
    const std::vector<CurvePoint> rim = WithNormals(outline, true);
    const bool hasRim = depth != 0;

    Geometry shape;
    Ring back;
    Ring front;
    for (const float side : {1.0f, -1.0f}) {
        const float z = side * depth / 2;
        Ring face;
        for (const Vec2 point : outline) face.push_back(AddVertex(shape, {point, z}, {0, 0, side}));
        for (const auto& [a, b, c] : triangles) {
            // Seen from -z the outline runs the other way, so that face swaps two corners to look
            // outwards.
            AddTriangle(shape, face[a], face[side > 0 ? b : c], face[side > 0 ? c : b]);
        }
        if (!hasRim) continue;
        for (const auto& [position, normal] : rim) {
            (side > 0 ? back : front).push_back(AddVertex(shape, {position, z}, {normal, 0}));
        }
    }
    // A sharp corner holds two vertices at one place; the band between them has no width and
    // `AddTriangle` drops it. Swapping the rings would turn the rim inside out.
    if (hasRim) Stitch(shape, back, front);
    return shape;
}

Geometry Quad(Vec2 size) {
    Geometry shape;
    // The order of the corners must match `QuadIndices`.
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        shape.vertices.push_back({.position = {(uv - 0.5f) * size, 0}, .normal = -Axis::Forward, .uv = uv});
    }
    shape.indices.assign(QuadIndices.begin(), QuadIndices.end());
    return shape;
}

Geometry Disc(float radius, int sides) {
    Geometry shape;
    Ring rim;
    for (int side = 0; side < sides; ++side) {
        const Vec2 round = OnCircle(side, sides);
        rim.push_back(AddVertex(shape, Vec3(round.x, 0, round.y) * radius, Axis::Up, round / 2.0f + 0.5f));
    }
    // A fan from the first rim vertex, so 6 sides give 4 triangles. The later vertex comes first
    // to make the disc face up.
    for (int side = 2; side < sides; ++side) AddTriangle(shape, rim[0], rim[side], rim[side - 1]);
    return shape;
}

}  // namespace Engine::Shapes
