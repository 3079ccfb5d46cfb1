/*
 * Builds the two tutorial overlays from the same parts: a layer that lets touches through, a
 * swiping hand and a two-line caption that takes its colours from the hand's clock. The hand comes
 * first, since the caption holds a reference to it.
 */
#include "content/screens/ScreenBuilders.h"
#include "content/screens/SwipingHand.h"
#include "content/screens/Widgets.h"
#include "content/ui/Follower.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menus/Tuto.h"
#include "game/menus/TutoGame.h"

namespace Content::Screens {

using namespace Engine;
using namespace Orvane;
using namespace Ui;

namespace {

/// Just above the bar, clear of the stage.
constexpr Vec2 CaptionAnchor{0.5f, 0.235f};

SceneObject& AddOverlay(SceneObject& screen, const char* name) {
    SceneObject& overlay = AddRect(screen, name);
    // The player has to make the gesture beneath the overlay while it shows, so it must not take
    // the touch.
    overlay.Add<CanvasGroup>().blocksTouches = false;
    return overlay;
}

/// Two lines, of which the first is lit while the hand drags and the second once it has let go.
void AddCaption(SceneObject& overlay, const SwipingHand& hand, const char* whileDragging,
                const char* afterwards) {
    SceneObject& plate =
        AddPanel(overlay, "Caption", At(CaptionAnchor, {0, 0}, {1020, 250}), Palette::Ink.WithAlpha(0.8f), 70)
            .Object();
    const auto addLine = [&plate](const char* text, float y) -> Text& {
        Text& line = Translated(AddLabel(plate, "Line", Row(Anchor::Center, y, 100, 44), text, 74));
        line.style.wrap = false;
        return line;
    };
    // The closure outlives this function, so it may hold references to components but not to local
    // values. Both lines are made in its capture list, the upper one first. Exactly one of them is
    // highlighted at a time.
    plate.Add<Follower>([&hand, &first = addLine(whileDragging, 54), &second = addLine(afterwards, -48)] {
        first.color = hand.HasLetGo() ? White : Palette::Highlight;
        second.color = hand.HasLetGo() ? Palette::Highlight : White;
    });
}

}  // namespace

void AddAimingHint(SceneObject& screen) {
    SceneObject& overlay = AddOverlay(screen, "Tuto");
    const SwipingHand& hand = SwipingHand::AddTo(overlay, At(CaptionAnchor, {0, 370}, {620, 0}), 1);
    AddCaption(overlay, hand, "Drag to aim", "Let go to shoot!");
    overlay.Add<Tuto>();
}

void AddBarHint(SceneObject& screen, const SceneObject& bar) {
    SceneObject& overlay = AddOverlay(screen, "TutoGame");
    // The track takes the bar's own anchor, read once here, so the bar must already be placed when
    // this is called.
    const Vec2 onBar = bar.Get<RectTransform>().anchorMin;
    const SwipingHand& hand = SwipingHand::AddTo(overlay, At(onBar, {0, 105}, {640, 0}), -1);
    AddCaption(overlay, hand, "Slide the bar", "Tap a feeling");
    overlay.Add<TutoGame>();
}

}  // namespace Content::Screens
