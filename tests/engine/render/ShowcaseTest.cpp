#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "support/Screenshot.h"
#include "support/Showcase.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

using namespace Testing;
using ShowcaseTest = WorldTest;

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
    for (const auto& [what, area, color] : expected) EXPECT_GT(CountNear(picture, area, color), 100) << what;

    const Rect besideScroll{{0, scroll.min.y}, {scroll.min.x - 1, scroll.max.y}};
    EXPECT_EQ(CountNear(picture, besideScroll, White), 0);
}

}  // namespace
}  // namespace Engine
