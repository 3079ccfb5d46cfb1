/*
 * Lays out the screen of play and gives the MenuGame component the parts it works with: buttons,
 * counter, mission panel, ammunition bar and help dialog. No click is handled here. Two parts look
 * after themselves by reading the map from GAME: a follower colours the arrow counter, and the
 * essentials row fills its discs each time it is enabled. The ammunition bar must be built before
 * its hint, which is given the bar's object.
 */
#include "content/screens/ScreenBuilders.h"
#include "content/screens/Widgets.h"
#include "content/ui/Follower.h"
#include "content/ui/Sway.h"
#include "engine/ui/GridLayout.h"
#include "game/core/ArrowScriptable.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/menus/InfiniteScroll.h"
#include "game/menus/MenuGame.h"
#include "game/missions/MissionManager.h"

namespace Content::Screens {

using namespace Engine;
using namespace Orvane;
using namespace Ui;

namespace {

/// Just above the bar's left end, clear of the weapon.
constexpr Vec2 AboveBar{0.5f, 0.18f};

/// From this many arrows down, the counter turns red.
constexpr int FewArrows = 3;

Button& AddRewardedButton(SceneObject& screen, const char* caption, int row, const Tone& tone,
                          const char* icon) {
    // Rows count down from the top of the column: 0, 1 and 2 stand at -480, -695 and -910. Buttons
    // of 156 in steps of 215 leave 59 between them.
    const Box box = At(Anchor::TopRight, {-115, -480 - 215 * row}, 156);
    Button& button = AddCaptionedButton(screen, caption, box, tone, Icon(icon));
    // Nothing stands beside this column, so its words may take all the room up to the screen's edge.
    Place(LabelOf(button).Object(), At(Anchor::Bottom, {0, 4}, {210, 64}));
    AddAdBadge(button).SetLocalScale(0.8f);
    return button;
}

Text& AddArrowCounter(SceneObject& screen) {
    SceneObject& counter =
        AddPanel(screen, "ArrowsLeft", At(AboveBar, {-450, 75}, {280, 120}), Palette::Glass, 60).Object();
    AddPicture(counter, "Icon", At(Anchor::Left, {62, 12}, 160), Art("Arrows"));
    Text& count = AddLabel(counter, "Count", Inset(130, 10, 26, 4), "", FontSize::Large);
    counter.Add<Follower>([&count] {
        // The map is looked up on every run, so the colour follows a change of level. Four arrows
        // left show white and three show red; without a map the count stays white.
        const Ref<Map>& map = OVBehaviour::GAME->map;
        count.color = map && map->ArrowsLeft() <= FewArrows ? Tones::Red.light : White;
    });
    return count;
}

/// The level's essential feelings as buttons of the bar, under the help text, so that the help shows what to
/// load before a word of it is read.
class EssentialsRow final : public Component {
public:
    // A pair's place in the list is the index of its feeling in the map's arrowsEssential.
    std::vector<std::pair<Ref<Image>, Ref<Image>>> discs;  ///< The disc and its emoji.

private:
    void OnEnable() override {
        const Ref<Map>& map = OVBehaviour::GAME->map;
        for (std::size_t k = 0; k < discs.size(); ++k) {
            // The test for a map comes first because it guards the access to the list; without a
            // map all discs are hidden. For a level with two essentials, discs 0 and 1 are shown,
            // and 2 and 3 are switched off in case an earlier level had used them.
            const bool shown = map && k < map->arrowsEssential.size();
            discs[k].first->Object().SetActive(shown);
            if (!shown) continue;
            const ArrowScriptable& feeling = *map->arrowsEssential[k];
            discs[k].first->sprite = DiscSprite(ToneOf(feeling.arrowType));
            discs[k].second->sprite = feeling.arrowIcon;
        }
    }
};

void AddEssentialsRow(SceneObject& body) {
    // A level's fifth essential would get no disc. Four discs in a line take 4 * 150 + 3 * 28 =
    // 684 units, well within the dialog's width of 1090.
    constexpr int MostEssentials = 4;
    constexpr float Side = 150;
    SceneObject& row = AddRect(body, "Essentials", At(Anchor::Bottom, {0, 300}, 0));
    auto& grid = row.Add<GridLayout>();
    grid.cellSize = Vec2(Side);
    grid.spacing = {28, 0};
    auto& essentials = row.Add<EssentialsRow>();
    for (int k = 0; k < MostEssentials; ++k) {
        // Disc and emoji start without sprites, since the level decides them; EssentialsRow sets
        // both when it is enabled.
        Image& disc = AddImage(row, "Feeling", At(Anchor::Center, {0, 0}, Side), nullptr);
        // The emoji takes 0.68 * 150 = 102 units, the same share of its disc as on the bar, where
        // it is 130 of 190.
        Image& icon = AddPicture(disc.Object(), "Icon", At(Anchor::Center, {0, 7}, Side * 0.68f), nullptr);
        essentials.discs.emplace_back(disc, icon);
    }
}

void AddHelpPanel(MenuGame& menu) {
    const Dialog dialog = AddDialog(menu.Object(), "HelpPanel", {1090, 1250}, "Help", Tones::Blue);
    Translated(dialog.title);
    SceneObject& bulb =
        AddPicture(dialog.body, "Bulb", At(Anchor::Top, {0, -90}, 200), Icon("Bulb")).Object();
    bulb.Add<Sway>(SwayMotion{.rock = 8});
    AddBodyText(dialog.body, "Text", Inset(10, 390, 10, 210), "");
    AddEssentialsRow(dialog.body);
    menu.helpBack =
        AddTextButton(dialog.body, "Close", At(Anchor::Bottom, {0, 90}, {560, 200}), Tones::Green, "Got it!");
    Translated(LabelOf(*menu.helpBack));
    menu.help = dialog.root;
    dialog.root.SetActive(false);
}

}  // namespace

MenuGame& AddGameScreen(SceneObject& canvas, const Looks& looks) {
    SceneObject& screen = AddRect(canvas, "MenuGame");
    auto& menu = screen.Add<MenuGame>();
    menu.iTarget =
        AddPicture(screen, "Crosshair", At(Anchor::Center, {0, 0}, 124), Icon("Crosshair")).Object();

    menu.bBack =
        AddIconButton(screen, "Back", At(Anchor::TopLeft, {100, -125}, 150), Tones::Blue, Icon("Back"));
    SceneObject& plate =
        AddPanel(screen, "LevelPlate", At(Anchor::Top, {0, -54}, {360, 76}), Palette::Glass, 38).Object();
    AddLevelLabel(plate, Inset(26, 8, 26, 2), 52).style.wrap = false;
    menu.missionManager = AddMissionPanel(screen, looks);

    menu.bSkip = AddRewardedButton(screen, "Skip", 0, Tones::Purple, "Skip");
    menu.bAidReward = AddRewardedButton(screen, "Hint", 1, Tones::Gold, "Bulb");
    menu.bHelpReward = AddRewardedButton(screen, "Help", 2, Tones::Blue, "Help");

    menu.tMunition = AddArrowCounter(screen);
    menu.bSniper =
        AddCaptionedButton(screen, "Zoom", At(AboveBar, {-450, 215}, 260), Tones::Red, Icon("Scope"));
    menu.scrollingActionView = AddAmmunitionBar(screen);
    AddAimingHint(screen);
    // AddAmmunitionBar returns a component of the inner view, so the parent of its object is the
    // whole bar. This reads the field set two lines up and must stay after it.
    AddBarHint(screen, *menu.scrollingActionView->Object().Parent());
    AddHelpPanel(menu);
    return menu;
}

}  // namespace Content::Screens
