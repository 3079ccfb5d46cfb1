/*
 * Draws one scene with many kinds of content and checks it in two ways: by counting pixels of an
 * expected colour where each thing should be, and by comparing the window's pixels with those of a
 * bitmap. Both tests build the scene, run it for a while so that moving things have developed, and
 * only then draw.
 */
#include <cstdlib>

#include <GLES3/gl3.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "support/Screenshot.h"
#include "support/Showcase.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

using namespace Testing;
using ShowcaseTest = WorldTest;

// Samples one point per pixel from the minimum up to but not including the maximum. The conversion
// to bool is needed because the result of IsNear is not a number.
int CountNear(const Bitmap& picture, Rect area, Color color) {
    int count = 0;
    for (float y = area.min.y; y < area.max.y; ++y) {
        for (float x = area.min.x; x < area.max.x; ++x)
            count += bool(IsNear(ColorAt(picture, {x, y}), color, 0.1f));
    }
    return count;
}

TEST_F(ShowcaseTest, EveryKindOfThingShowsInItsPlace) {
    SceneObject& scene = Instantiate({"Showcase", BuildShowcase});
    RunFor(1.2f);
    const Bitmap picture = Screenshot();
    const auto rectOf = [&](const char* name) {
        return scene.FindChild(name)->Get<RectTransform>().ScreenRect();
    };
    // A square of 60 by 60 pixels around the object, for things that have no rectangle on the
    // screen. The depth from WorldToScreen is dropped.
    const auto around = [&](const char* name) {
        const Vec2 center = Camera::Main()->WorldToScreen(scene.FindChild(name)->Position());
        return Rect{center - 30.0f, center + 30.0f};
    };
    const Rect scroll = rectOf("Scroll");

    const struct {
        const char* what;
        Rect area;
        Color color;
    } expected[] = {
        {"particles", around("Sparks"), ShowcaseSparks},
        {"trail", around("Comet"), ShowcaseTrail},
        {"Latin letters", rectOf("Latin"), White},
        {"Cyrillic letters", rectOf("Cyrillic"), White},
        {"outline", rectOf("Cyrillic"), ShowcaseInk},
        {"button", rectOf("Button"), ShowcaseButton},
        {"cards", scroll, White},
        {"emoji", scroll, Rgb(0xfdd835)},
    };
    // More than 100 pixels is a modest share, under 3 percent of a 60 by 60 square, so a change in
    // the exact shape does not fail the test.
    for (const auto& [what, area, color] : expected) EXPECT_GT(CountNear(picture, area, color), 100) << what;

    // The strip to the left of the scroll area, at the same height: white here would mean that
    // cards are drawn outside their clip.
    const Rect besideScroll{{0, scroll.min.y}, {scroll.min.x - 1, scroll.max.y}};
    EXPECT_EQ(CountNear(picture, besideScroll, White), 0);
}

/// The channels of two pixels that differ by more than one step.
int Differences(Pixel a, Pixel b) {
    // Alpha is not compared, so the result runs from 0 to 3.
    return (std::abs(a.r - b.r) > 1) + (std::abs(a.g - b.g) > 1) + (std::abs(a.b - b.b) > 1);
}

TEST_F(ShowcaseTest, TheWindowShowsWhatAPictureDoesWithAndWithoutSamples) {
    Instantiate({"Showcase", BuildShowcase});
    RunFor(1.2f);
    const glm::ivec2 size = Screen::Size();
    // Gives framebuffer 0 the size of the screen. It is made before the painters and outlives
    // them, as their GL objects need a context.
    const OffscreenContext context(size.x, size.y);
    for (const int samples : {1, 4}) {
        FramePainter painter(samples);
        painter.DrawToWindow();
        Bitmap window(size.x, size.y);  // Its bottom row first.
        // Framebuffer 0 is the window's. Binding it here makes the read independent of what the
        // painter left bound.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // Four bytes per pixel keep each row a multiple of 4, so GL's default row alignment adds
        // no padding.
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, window.pixels.data());
        const Bitmap picture = painter.DrawToBitmap();

        int differing = 0;
        // The window's rows are taken from the other end because GL starts reading at the bottom.
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x)
                differing += Differences(window.At(x, size.y - 1 - y), picture.At(x, y)) > 0;
        }
        // The window's rows run the other way, so a pixel whose centre lies exactly on an edge may fall to
        // the other triangle; no more than that.
        EXPECT_LE(differing, size.x * size.y / 10'000) << samples << " samples";
    }
}

}  // namespace
}  // namespace Engine
