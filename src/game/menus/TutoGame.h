#pragma once

#include "engine/input/Gestures.h"
#include "engine/ui/ScrollView.h"
#include "game/core/Game.h"

namespace Orvane {

/// The hint about the ammunition bar, on an object of the in-game screen with a canvas group. Scrolling the
/// bar removes it for the rest of the run.
class TutoGame : public OVBehaviour {
protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Set(Game::States state);
    void DestroyOnScroll(Vec2 movement);
    void DestroyOnTouch(const PanRecognizer& gesture);

    Ref<ScrollView> _bar;
    bool _stopTuto = false;
};

}  // namespace Orvane
