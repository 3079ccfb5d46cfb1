/*
 * Renders the running world into a bitmap and compares colours in it. `Screenshot` builds a
 * context and a painter for a single picture and drops them again, whereas a `Screenshots` object
 * keeps both.
 */
#include "support/Screenshot.h"

#include <stdexcept>

#include <glm/vector_relational.hpp>

#include "engine/math/Rect.h"

namespace Testing {

using namespace Engine;

Bitmap Screenshot() {
    return Screenshots().Take();
}

void SaveScreenshot(const std::string& pngPath) {
    SavePng(Screenshot(), pngPath);
}

Color ColorAt(const Bitmap& picture, Vec2 point) {
    // Rounding down comes before the check because the cast below would turn -0.5 into pixel 0,
    // while the floor gives -1 and is refused.
    if (!Rect{{0, 0}, {picture.width - 1, picture.height - 1}}.Contains(glm::floor(point))) {
        throw std::out_of_range("the point lies outside the picture");
    }
    // The bitmap's rows count from the top: at a height of 100, y = 0 reads row 99.
    return ToColor(picture.At(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y)));
}

testing::AssertionResult IsNear(Color actual, Color expected, float tolerance) {
    const Color gap = actual - expected;
    const Vec4 error = glm::abs(Vec4(gap.r, gap.g, gap.b, gap.a));
    // Alpha counts like the other channels, and a gap equal to the tolerance passes.
    if (glm::all(glm::lessThanEqual(error, Vec4(tolerance)))) return testing::AssertionSuccess();
    const auto text = [](Color color) {
        return testing::PrintToString(std::tuple(color.r, color.g, color.b, color.a));
    };
    return testing::AssertionFailure() << text(actual) << " is not near " << text(expected);
}

}  // namespace Testing
