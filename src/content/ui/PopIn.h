#pragma once

#include "engine/core/Component.h"

namespace Content::Ui {

/// Springs its object to scale 1 each time it is shown. It runs in real time, since a dialog may stop the
/// game's.
class PopIn : public Engine::Component {
protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void Show(float progress);

    float _progress = 0;
};

}  // namespace Content::Ui
