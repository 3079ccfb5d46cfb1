/*
 * Lays out the home screen around its play button and hands the buttons to the MenuHome component.
 * The bank's button is the exception: it stays out of the menu and goes to AddBank, which attaches
 * the click that opens the dialog. The bonus offer and the skin shop are built here too.
 */
#include "content/bonus/BonusOffer.h"
#include "content/screens/ScreenBuilders.h"
#include "content/screens/Widgets.h"
#include "engine/platform/AppInfo.h"
#include "game/menus/MenuHome.h"

namespace Content::Screens {

using namespace Engine;
using namespace Orvane;
using namespace Ui;

MenuHome& AddHomeScreen(SceneObject& canvas) {
    SceneObject& screen = AddRect(canvas, "MenuHome");
    auto& menu = screen.Add<MenuHome>();
    AddLogo(screen);

    SceneObject& plate =
        AddPanel(screen, "LevelPlate", At(Anchor::Thumb, {0, -215}, {520, 120}), Palette::Glass, 60).Object();
    AddLevelLabel(plate, Inset(40, 12, 40, 6), 76).style.wrap = false;

    menu.bPlay = AddMainButton(screen, "Play", Icon("Play"));
    menu.bUpgrade =
        AddCaptionedButton(screen, "Shop", At(Anchor::Thumb, {-495, 0}, 200), Tones::Pink, Icon("Shop"));
    menu.bSetting =
        AddIconButton(screen, "Settings", At(Anchor::TopLeft, {110, -125}, 160), Tones::Blue, Icon("Gear"));
    if (AppInfo::Current().isTestBuild) {
        // Outside test builds bSkipOptional is never assigned here, so code that uses it must
        // allow for a missing button.
        const Box beside = At(Anchor::Thumb, {350, -215}, SmallestButton);
        menu.bSkipOptional = AddIconButton(screen, "Skip", beside, Tones::Slate, Icon("Skip"));
    }

    Button& bank =
        AddCaptionedButton(screen, "Bank", At(Anchor::Thumb, {495, 0}, 200), Tones::Purple, Icon("Coin"));

    AddBonusOffer(menu);
    menu.skinMenu = AddSkinShop(screen);
    AddBank(screen, bank);
    return menu;
}

}  // namespace Content::Screens
