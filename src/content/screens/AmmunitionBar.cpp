#include "content/screens/AidFinder.h"
#include "content/screens/BarPresenter.h"
#include "content/screens/ScreenBuilders.h"
#include "content/screens/Widgets.h"
#include "content/ui/Sway.h"
#include "engine/ui/RectClip.h"
#include "game/core/Aid.h"
#include "game/menus/InfiniteScroll.h"

namespace Content::Screens {

using namespace Engine;
using namespace Orvane;
using namespace Ui;

namespace {

constexpr int ButtonCount = ArrowTypeCount - 1;
constexpr float ButtonSide = 190;

/// The same in every window, since the row is laid out once. The view cuts a button in half, which invites a
/// drag.
constexpr Vec2 ViewSize{1130, 286};
constexpr Vec2 BarAnchor{0.5f, 0.126f};
constexpr float TrayHeight = 226;
constexpr float TrayRadius = 24;  ///< BarFade.svg rounds its outer corners alike.
constexpr Vec2 FadeSize{130, TrayHeight};

/// About half of what the row has beyond the view, so that buttons wait on both sides of it.
constexpr float WrapThreshold = 350;

// The feeling shows whole and faded, so the padlock sits on it as a badge rather than hiding all but a rim.
void AddLock(ButtonAction& action) {
    SceneObject& lock = AddImage(action.Bbutton->Object(), "Lock", Fill(), DiscSprite(Tones::Slate)).Object();
    action.IiconLock = AddPicture(lock, "Shadow", At(Anchor::Center, {0, 9}, 130), nullptr);
    action.IiconLock->color = Rgb(0x6b70a0, 0.45f);
    AddPicture(lock, "Padlock", At(Anchor::Center, {44, -40}, 88), Icon("Lock"));
    action._lock = lock;
}

void AddAidMarker(ButtonAction& action) {
    action.aid =
        AddPicture(action.Object(), "Aid", At(Anchor::Center, {0, 4}, 250), Art("AidMarker")).Object();
    action.aid->Add<Aid>();
    action.aid->SetActive(false);
}

BarPresenter::Slot AddSlot(SceneObject& row) {
    SceneObject& item = AddRect(row, "ButtonAction", At(Anchor::Center, {0, 0}, ButtonSide));
    auto& action = item.Add<ButtonAction>();
    SceneObject& halo = AddPicture(item, "Halo", At(Anchor::Center, {0, 3}, 272), Art("Halo")).Object();
    halo.Add<Sway>(SwayMotion{.spin = -30});
    halo.SetActive(false);

    action.Bbutton = MakeButton(AddRect(item, "Button"), DiscSprite(Tones::Slate));
    action.Iicon = AddPicture(action.Bbutton->Object(), "Icon", At(Anchor::Center, {0, 9}, 130), nullptr);
    AddLock(action);
    AddAidMarker(action);
    return {action, halo};
}

}  // namespace

InfiniteScroll& AddAmmunitionBar(SceneObject& screen) {
    SceneObject& bar = AddRect(screen, "AmmunitionBar", At(BarAnchor, {0, 0}, ViewSize));
    AddPanel(bar, "Tray", Row(Anchor::Center, 0, TrayHeight), Palette::Glass, TrayRadius);

    SceneObject& view = AddRect(bar, "View");
    view.Add<RectClip>();
    auto& row = AddRect(view, "Row").Add<ScrollContent>();
    row.itemSpacing = 10;
    row.horizontalMargin = 40;
    auto& presenter = bar.Add<BarPresenter>();
    for (int k = 0; k < ButtonCount; ++k) presenter.slots.push_back(AddSlot(row.Object()));

    auto& scroll = view.Add<ScrollView>();
    scroll.content = row.Object().Get<RectTransform>();
    auto& wrap = view.Add<InfiniteScroll>();
    wrap.scrollContent = row;
    wrap.outOfBoundsThreshold = WrapThreshold;
    scroll.onValueChanged.Add(wrap, [&wrap](Vec2) { wrap.OnViewScroll(); });

    auto& finder = view.Add<AidFinder>(ViewSize.x / 2 - ButtonSide / 2);
    finder.scroll = scroll;
    for (const BarPresenter::Slot& slot : presenter.slots) finder.actions.push_back(slot.action);

    // The row runs on under the tray's ends, so they say there is more without looking like something to tap.
    // They let touches through to the buttons and the drag.
    for (const float side : {-1.0f, 1.0f}) {
        const Box end = At(Anchor::Center, {side * (ViewSize.x - FadeSize.x) / 2, 0}, FadeSize);
        AddImage(bar, "Fade", end, Art("BarFade"), Palette::Glass.WithAlpha(1))
            .Object()
            .SetLocalScale({-side, 1, 1});
    }
    return wrap;
}

}  // namespace Content::Screens
