/*
 * Finds buttons by object name and taps the centre of their screen rectangle; a button counts as
 * shown when it is active in the hierarchy, enabled and interactable.
 */
#include "playtest/Buttons.h"

#include "engine/ui/RectTransform.h"
#include "playtest/Session.h"

namespace Playtest {

using namespace Engine;

bool IsShown(const Button& button) {
    return button.Object().IsActiveInHierarchy() && button.IsEnabled() && button.interactable;
}

Button* FindShown(const World& world, std::string_view name) {
    for (Button* button : world.FindAll<Button>()) {
        if (button->Object().name == name && IsShown(*button)) return button;
    }
    return nullptr;
}

void Tap(Session& session, const Button& button) {
    session.Tap(button.Object().Get<RectTransform>().ScreenRect().Center());
}

}  // namespace Playtest
