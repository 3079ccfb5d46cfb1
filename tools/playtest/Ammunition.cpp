/*
 * Picks an arrow type in the game's action bar by touch alone. The button is found by its icon,
 * then the bar is dragged and the button's place read again until its middle can be pressed. It
 * reads the game's live player and menu, so both must exist when it is called.
 */
#include "playtest/Ammunition.h"

#include <algorithm>

#include "engine/ui/HitTest.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/ButtonAction.h"
#include "game/menus/InfiniteScroll.h"
#include "game/menus/MenuGame.h"
#include "game/weapons/Player.h"
#include "playtest/Buttons.h"
#include "playtest/Session.h"

namespace Playtest {

using namespace Orvane;

namespace {

constexpr int MostScrolls = 12;
constexpr float ScrollSeconds = 0.3f;
constexpr float CoastSeconds = 0.6f;

/// How far one scroll drags, as a share of the bar's width.
constexpr float ScrollShare = 0.35f;

ButtonAction* ButtonShowing(ArrowType feeling) {
    const std::vector<ArrowPtr> arrows = OVBehaviour::PLAYER->unlockManager->SortedArrows();
    const auto arrow = std::ranges::find(arrows, feeling, &ArrowScriptable::arrowType);
    if (arrow == arrows.end()) return nullptr;
    for (const Ref<ButtonAction>& button : OVBehaviour::GAME->menuGame->bActions) {
        if (button->Object().IsActiveInHierarchy() && button->Iicon->sprite == (*arrow)->arrowIcon)
            return button.Get();
    }
    return nullptr;
}

Engine::Rect ScreenRectOf(const Engine::SceneObject& object) {
    return object.Get<Engine::RectTransform>().ScreenRect();
}

void Drag(Session& session, Vec2 from, Vec2 to) {
    session.Press(from);
    session.Step();
    // At 60 frames per second this is about 18 moves; a frame of 0.3 seconds or longer still gives
    // two.
    const int frames = std::max(2, static_cast<int>(ScrollSeconds / session.FrameSeconds()));
    for (int frame = 1; frame <= frames; ++frame) {
        session.Move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        session.Step();
    }
    session.Release();
    // The bar may glide on after the release, so its buttons are measured only after this wait.
    session.Wait(CoastSeconds);
}

}  // namespace

bool ChooseAmmunition(Session& session, ArrowType feeling) {
    ButtonAction* button = ButtonShowing(feeling);
    if (!button || !button->IsUnlocked()) return false;
    const Engine::Rect bar = ScreenRectOf(OVBehaviour::GAME->menuGame->scrollingActionView->Object());

    for (int scroll = 0; scroll <= MostScrolls; ++scroll) {
        const Vec2 middle = ScreenRectOf(button->Bbutton->Object()).Center();
        const Engine::UiHit hit = Engine::HitTest(middle);
        // Being inside the bar is not enough: the hit test must also return this very button, or
        // something lying over it would take the tap.
        if (bar.Contains(middle) && hit.button == button->Bbutton.Get()) {
            Tap(session, *button->Bbutton);
            return true;
        }
        // Drag the button's way toward the bar's middle.
        const float shift = (middle.x < bar.Center().x ? 1.0f : -1.0f) * bar.Size().x * ScrollShare;
        // For a bar 1000 wide centred at 500 and a button at 1200, the shift is -350, so the
        // finger goes from 675 to 325 and pulls the button left.
        const Vec2 from{bar.Center().x - shift / 2, bar.Center().y};
        Drag(session, from, from + Vec2(shift, 0));
    }
    return false;
}

}  // namespace Playtest
