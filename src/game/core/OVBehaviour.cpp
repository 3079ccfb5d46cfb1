/*
 * Fills the shared registry of main objects by searching the scene's roots, and gives components
 * delayed calls, screen scaling and keyboard input. The registry is static, so one component's
 * search serves the rest, and a later creation searches again only while an entry is empty.
 * Keyboard input is polled: opening it starts a wait that repeats until the keyboard is gone.
 */
#include "game/core/OVBehaviour.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "game/core/Cam.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/core/ResourcesManager.h"
#include "game/weapons/Player.h"
#include "zendra/core/OVManager.h"

namespace Orvane {
namespace {

constexpr Vec2 ReferenceScreen{1248, 2688};

template <class T>
void FillIfEmpty(Ref<T>& entry, const SceneObject& root) {
    // Keeps an entry that is already filled, and looks into inactive objects too, so a main object
    // that starts switched off is still found.
    if (!entry) entry = root.FindInChildren<T>(Inactive::Include);
}

}  // namespace

void OVBehaviour::OnCreate() {
    // Refreshed on each creation, ahead of the early return, because the check below does not
    // cover it.
    OVMANAGER = Zendra::OVManager::instance;
    if (IsInit()) return;
    for (const SceneObject* root : World::Current().SceneRoots()) {
        FillIfEmpty(GAME, *root);
        FillIfEmpty(DATAMANAGER, *root);
        FillIfEmpty(RESOURCESMANAGER, *root);
        FillIfEmpty(PLAYER, *root);
        FillIfEmpty(CAM, *root);
        if (IsInit()) return;
    }
}

void OVBehaviour::OnQuit() {
    isQuitting = true;
}

void OVBehaviour::OnDestroy() {
    if (!isQuitting) OnDestroyNotQuitting();
}

bool OVBehaviour::IsInit() {
    return GAME && DATAMANAGER && RESOURCESMANAGER && PLAYER && CAM;
}

void OVBehaviour::InvokeCallback(float delay, Action lambda, bool unscaleTIme) {
    if (unscaleTIme) {
        WaitRealTime(delay, std::move(lambda));
    } else {
        Wait(delay, std::move(lambda));
    }
}

float OVBehaviour::ScreenScaleW() {
    // A screen 624 wide gives 0.5.
    return Screen::Size().x / ReferenceScreen.x;
}

float OVBehaviour::ScreenScaleH() {
    return Screen::Size().y / ReferenceScreen.y;
}

void OVBehaviour::OpenKeyboard(std::function<void(const std::string&)> action,
                               const KeyboardOptions& options) {
    _keyboardAction = std::move(action);
    _keyboard = TouchKeyboard::Open(options);
    WaitKeyboardDone();
}

void OVBehaviour::WaitKeyboardDone() {
    if (!_keyboard) return;
    if (_keyboard->IsShown()) {
        Wait(0, [this] { WaitKeyboardDone(); });
        return;
    }
    // Empties the member before the callback, so another wait still pending finds no keyboard and
    // the text is delivered once.
    const auto closed = std::exchange(_keyboard, nullptr);
    if (closed->Status() == KeyboardStatus::Done) _keyboardAction(closed->Text());
}

}  // namespace Orvane
