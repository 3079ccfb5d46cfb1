/*
 * Lays out the screen for a lost level from top to bottom: headline, swaying heart, comfort, ad
 * slot and the two ways on. The MenuLose component receives both buttons, and the ad network is
 * only passed through to the slot.
 */
#include "content/screens/ScreenBuilders.h"
#include "content/screens/Widgets.h"
#include "content/ui/Sway.h"
#include "game/menus/MenuLose.h"

namespace Content::Screens {

using namespace Engine;
using namespace Orvane;
using namespace Ui;

MenuLose& AddLoseScreen(SceneObject& canvas, Services::SurfaceAds& adNetwork) {
    SceneObject& screen = AddRect(canvas, "MenuLose");
    auto& menu = screen.Add<MenuLose>();
    AddBackdrop(screen);
    AddHeadline(screen, "Out of arrows!", Tones::Red);

    SceneObject& heart =
        AddPicture(screen, "Heart", At({0.5f, 0.68f}, {0, 0}, 460), Art("SadHeart")).Object();
    heart.Add<Sway>(SwayMotion{.bob = 14, .rock = 4, .seconds = 3});
    Translated(AddLabel(screen, "Comfort", At({0.5f, 0.575f}, {0, 0}, {1100, 130}), "Don't give up!",
                        FontSize::Large));
    // 720 by 405 is a shape of 16:9; change both numbers together to keep it.
    AddAdSlot(screen, At({0.5f, 0.465f}, {0, 0}, {720, 405}), adNetwork);

    menu.bMoreArrow = AddTextButton(screen, "MoreArrows", At(Anchor::Thumb, {0, 300}, {880, 230}),
                                    Tones::Gold, "More arrows", Art("Arrows"));
    // Without wrapping, a longer translation stays on one line beside the picture.
    Translated(LabelOf(*menu.bMoreArrow)).style.wrap = false;
    AddAdBadge(*menu.bMoreArrow).SetLocalScale(1.3f);
    menu.bRetry = AddMainButton(screen, "Retry", Icon("Retry"));
    return menu;
}

}  // namespace Content::Screens
