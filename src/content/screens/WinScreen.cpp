/*
 * Builds the win screen in two variants laid over each other: a plain one with a trophy, and an
 * unlock panel with the progress towards the next feeling. Both have their own Next button in the
 * same place. Followers tie the parts together: one copies the fill of the unlock picture to the
 * bar and the captions, the other hides the plain variant while the unlock panel is active.
 * Children are added from back to front, so the order of the calls is the order of drawing.
 */
#include "content/screens/Confetti.h"
#include "content/screens/ScreenBuilders.h"
#include "content/screens/Widgets.h"
#include "content/ui/Follower.h"
#include "content/ui/PopIn.h"
#include "content/ui/Sway.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menus/MenuWin.h"

namespace Content::Screens {

using namespace Engine;
using namespace Orvane;
using namespace Ui;

namespace {

/// The middle of the prize, between the headline and the main button.
constexpr Vec2 PrizeAnchor{0.5f, 0.54f};

void AddStars(SceneObject& headline) {
    // The middle star comes last so that it lies over its neighbours: it reaches 145 to either
    // side, while theirs start at 140. The outer two lean outwards by 16 degrees and sway 0.2
    // seconds apart from the middle one.
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        const Box box = side == 0 ? At(Anchor::Top, {0, 120}, 290) : At(Anchor::Top, {side * 250, 80}, 220);
        SceneObject& star = AddPicture(headline, "Star", box, Icon("Star")).Object();
        star.SetLocalRotation(Euler(0, 0, -16 * side));
        star.Add<Sway>(SwayMotion{.bob = 6, .pulse = 0.05f, .seconds = 1.5f, .lag = side * 0.2f});
    }
}

void AddProgress(MenuUnlock& unlock, SceneObject& prize) {
    AddImage(prize, "Medal", At(Anchor::Center, {0, 0}, 660), Art("Medal"));
    const Box icon = At(Anchor::Center, {0, 14}, 420);
    // Two pictures share one box: a tinted one behind and a filled one that rises over it from the
    // bottom. Neither has a sprite yet.
    unlock.unlockImageBackground = AddPicture(prize, "Empty", icon, nullptr);
    unlock.unlockImageBackground->color = Rgb(0x6a5cc8, 0.8f);
    unlock.unlockImage = AddPicture(prize, "Filled", icon, nullptr);
    unlock.unlockImage->fillDirection = FillDirection::Up;

    Image& bar = AddProgressBar(prize, "Progress", At(Anchor::Center, {0, -360}, {700, 120}), Tones::Gold);
    // The label hangs on the bar's parent, beside the part whose fill changes rather than inside
    // it.
    unlock.tPercent = AddLabel(*bar.Object().Parent(), "Percent", Inset(0, 8, 0, 0), "", FontSize::Large);

    const Box caption = At(Anchor::Center, {0, -505}, {1100, 130});
    Text& ahead = Translated(AddLabel(prize, "Ahead", caption, "Next feeling", FontSize::Large));
    Text& reached = Translated(
        AddLabel(prize, "Reached", caption, "New feeling unlocked!", FontSize::Large, Palette::Highlight));
    // Runs long after this function returns, so what it captures must be references to components;
    // a local value such as `caption` would dangle. At a fill of 0.99 "Ahead" still shows, and
    // only exactly 1 swaps it for "Reached".
    prize.Add<Follower>([&] {
        bar.SetFillAmount(unlock.unlockImage->FillAmount());
        reached.SetEnabled(bar.FillAmount() == 1);
        ahead.SetEnabled(!reached.IsEnabled());
    });
}

MenuUnlock& AddUnlockPanel(SceneObject& screen) {
    SceneObject& panel = AddRect(screen, "MenuUnlock");
    auto& unlock = panel.Add<MenuUnlock>();
    SceneObject& prize = AddRect(panel, "Prize", At(PrizeAnchor, {0, 0}, 0));
    prize.Add<PopIn>();
    AddProgress(unlock, prize);
    unlock.bNext = AddMainButton(panel, "Next", Icon("Play"));
    return unlock;
}

}  // namespace

MenuWin& AddWinScreen(SceneObject& canvas) {
    SceneObject& screen = AddRect(canvas, "MenuWin");
    auto& menu = screen.Add<MenuWin>();
    AddBackdrop(screen).color = Rgb(0x3a1f8a, 0.6f);
    SceneObject& rays = AddImage(screen, "Rays", At(PrizeAnchor, {0, 0}, 1300), Art("Rays")).Object();
    rays.Add<Sway>(SwayMotion{.spin = -14});
    // Behind the headline and the prize, so that no scrap lands on a word.
    Confetti::AddTo(screen);
    AddStars(AddHeadline(screen, "Level complete!", Tones::Pink));

    // What the unlock panel stands in for, until every feeling is unlocked.
    auto& plain = AddRect(screen, "Plain").Add<CanvasGroup>();
    AddPicture(plain.Object(), "Trophy", At(PrizeAnchor, {0, 60}, 620), Art("Trophy"))
        .Object()
        .Add<Sway>(SwayMotion{.bob = 12, .rock = 4});
    Translated(AddLabel(plain.Object(), "Caption", At(PrizeAnchor, {0, -360}, {1100, 130}),
                        "Every feeling unlocked!", FontSize::Large, Palette::Highlight));
    menu.bNext = AddMainButton(plain.Object(), "Next", Icon("Play"));
    menu.menuUnlock = AddUnlockPanel(screen);
    // The plain variant stays active and merely turns transparent. The unlock panel is the later
    // sibling, so its Next button lies over the plain one.
    screen.Add<Follower>([&] { plain.alpha = menu.menuUnlock->Object().IsActive() ? 0 : 1; });
    return menu;
}

}  // namespace Content::Screens
