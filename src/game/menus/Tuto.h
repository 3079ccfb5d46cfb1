#pragma once

#include "engine/input/Gestures.h"
#include "game/core/OVSingleton.h"

namespace Orvane {

/// The first level's hint about aiming, on an object with a canvas group. A sideways swipe made while it is
/// on screen dismisses it.
class Tuto : public OVSingleton<Tuto> {
public:
    void StartTuto();
    void StopTuto();

protected:
    void OnStart() override;

private:
    void DestroyOnTouch(const PanRecognizer& gesture);

    bool _stopTuto = false;
    double _startTime = 0;
};

}  // namespace Orvane
