#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/weapons/SniperGun.h"

namespace Content::Weapons {

/// Once the sniper gun has come up to the eye, the scope's camera draws the screen in place of the scene's,
/// under a reticle. So the scene is drawn once, scoped or not.
class ScopeView : public Engine::Component {
public:
    /// On the object of a gun whose model and camera are wired.
    static void AddTo(Orvane::SniperGun& gun);

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    Engine::Ref<Orvane::SniperGun> _gun;
    Engine::Ref<Engine::CanvasGroup> _reticle;
    float _secondsRaised = 0;
};

}  // namespace Content::Weapons
