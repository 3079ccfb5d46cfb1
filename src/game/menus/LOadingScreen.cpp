/*
 * Display starts a chain in which Load spends the frame's time, turns the spinner and queues
 * itself for the end of the frame, until no time is left and the screen hides.
 */
#include "game/menus/LOadingScreen.h"

#include "engine/core/Time.h"

namespace Orvane {

void LOadingScreen::OnCreate() {
    AMenu::OnCreate();
    Hide();
}

void LOadingScreen::Display() {
    AMenu::Display();
    Load();
}

void LOadingScreen::Load() {
    if (_delayClose <= 0) return Hide();
    _delayClose -= Time::Delta();
    SceneObject& spinner = iLoad->Object();
    spinner.SetLocalRotation(spinner.LocalRotation() * AngleAxis(Time::Delta() * speed, Axis::Forward));
    WaitEndOfFrame([this] { Load(); });
}

}  // namespace Orvane
