/*
 * Checks that every shipped sprite has at least one pixel that is not fully transparent, and that
 * an open dialog keeps touches from the button behind it while its close button stays within
 * reach. HitTest tells which button a touch would find, and the dialog is opened and closed again
 * in each window size.
 */
#include <algorithm>

#include "content/ui/Kit.h"
#include "engine/core/Time.h"
#include "engine/ui/HitTest.h"
#include "support/AssetsTest.h"

namespace Content::Ui {
namespace {

using namespace Engine;

using KitTest = Testing::AssetsTest;

TEST_F(KitTest, EveryShippedSpriteDrawsSomething) {
    // The loader has to be in place before LoadAll asks for sprites.
    Sprites::AddLoader();
    const auto sprites = Resources::LoadAll<Sprite>("Sprites");
    ASSERT_FALSE(sprites.empty());
    for (const auto& [name, sprite] : sprites) {
        EXPECT_TRUE(std::ranges::any_of(sprite->texture->Pixels().pixels, &Pixel::a)) << name;
    }
}

TEST_F(KitTest, ADialogCoversWhatIsBehindAndCanBeClosedInAnyWindow) {
    // With game time stopped, the card must still grow to full size within the half second below.
    Time::SetScale(0);
    SceneObject& screen = world.AddRoot("Screen");
    MakeScreen(screen);
    const Button& play =
        AddTextButton(screen, "Play", At(Anchor::Thumb, {0, 0}, MainButtonSize), Tones::Green, "Play");
    const Dialog dialog = AddDialog(screen, "Dialog", {1100, 2200}, "Title");
    const Button& close = AddCloseButton(dialog);

    for (const Vec2 size : {Vec2(540, 1170), Vec2(200, 200), Vec2(1920, 1080), Vec2(200, 1000)}) {
        world.screenSize = size;
        dialog.root.SetActive(true);
        RunFor(0.5f);
        EXPECT_TRUE(Testing::IsNear(dialog.card.LocalScale(), UnitScale));

        // Play is anchored at this same point, so it must be out of reach while the dialog is open
        // and found again once it is closed.
        const Vec2 thumb = size * Anchor::Thumb;
        const Vec2 corner = close.Object().Get<RectTransform>().ScreenPosition();
        EXPECT_TRUE((Rect{{0, 0}, size}.Contains(corner)));
        EXPECT_EQ(HitTest(corner).button, &close);
        EXPECT_FALSE(HitTest(thumb).button);
        dialog.root.SetActive(false);
        EXPECT_EQ(HitTest(thumb).button, &play);
    }
}

}  // namespace
}  // namespace Content::Ui
