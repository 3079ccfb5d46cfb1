#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeyboard.h"
#include "zendra/core/EngineNames.h"

namespace Orvane {

namespace Zendra {
class OVManager;
}
class Cam;
class DataManager;
class Game;
class Player;
class ResourcesManager;

/// Base of the game's components. An override of a hook calls this class's version first.
class OVBehaviour : public Component {
public:
    /// The registry of the main objects, filled as components are created.
    static inline Ref<Game> GAME;
    static inline Ref<DataManager> DATAMANAGER;
    static inline Ref<ResourcesManager> RESOURCESMANAGER;
    static inline Ref<Zendra::OVManager> OVMANAGER;
    static inline Ref<Player> PLAYER;
    static inline Ref<Cam> CAM;

    static Game* game() { return GAME.Get(); }
    static DataManager* dataManager() { return DATAMANAGER.Get(); }
    static ResourcesManager* resourcesManager() { return RESOURCESMANAGER.Get(); }
    static Zendra::OVManager* ovManager() { return OVMANAGER.Get(); }
    static Player* player() { return PLAYER.Get(); }
    static Cam* cam() { return CAM.Get(); }

    /// Runs `lambda` once after `delay` seconds, unless this object is deactivated or destroyed first.
    void InvokeCallback(float delay, Action lambda, bool unscaleTIme = false);

    /// The screen's size relative to the 1248 x 2688 that the game is laid out for.
    static float ScreenScaleW();
    static float ScreenScaleH();

    /// `action` gets the text if the player confirms it.
    void OpenKeyboard(std::function<void(const std::string&)> action, const KeyboardOptions& options);

protected:
    void OnCreate() override;
    void OnQuit() override;
    void OnDestroy() override;
    virtual void OnDestroyNotQuitting() {}

    bool isQuitting = false;

private:
    static bool IsInit();
    void WaitKeyboardDone();

    std::shared_ptr<TouchKeyboard> _keyboard;
    std::function<void(const std::string&)> _keyboardAction;
};

}  // namespace Orvane
