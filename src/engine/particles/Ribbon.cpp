/*
 * Turns a line of points into a strip of quads facing the viewer. One pass measures the whole
 * length. The next places two corners at each point and joins them to the previous pair, taking
 * width, colour and u from the share of the length covered.
 */
#include "engine/particles/Ribbon.h"

#include "engine/math/Scalar.h"
#include "engine/render/DrawQueue.h"

namespace Engine {

void DrawRibbon(DrawQueue& queue, std::span<const Vec3> points, const RibbonStyle& style) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    // This also turns away an empty span, which has no front, and keeps the division by `length`
    // defined.
    if (length <= 0) return;

    float covered = 0;
    Vec3 across = queue.Viewer().Right();
    Vec3 before = points.front();
    bool begun = false;
    QuadCorner lastLeft;
    QuadCorner lastRight;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool isLast = i + 1 == points.size();
        const Vec3 after = isLast ? points[i] : points[i + 1];
        // Of several equal points in a row only the last is used.
        if (!isLast && after == points[i]) continue;
        covered += Distance(before, points[i]);
        const float along = covered / length;

        // Where the band runs straight at the camera it keeps the side it had, and so it never twists.
        const Vec3 side = Normalized(glm::cross(after - before, points[i] - queue.Viewer().position), across);
        across = begun && glm::dot(side, across) < 0 ? -side : side;

        const Vec3 half = across * (Lerp(style.startWidth, style.endWidth, along) / 2);
        const Color color = style.colorOverLength.At(along);
        const QuadCorner left{points[i] - half, {along, 1}, color};
        const QuadCorner right{points[i] + half, {along, 0}, color};
        if (begun) queue.AddQuad({lastLeft, left, right, lastRight});
        begun = true;
        before = points[i];
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace Engine
