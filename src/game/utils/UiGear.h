#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// A gear lever that slides to whichever position is clicked.
class UiGear : public OVBehaviour {
public:
    std::vector<Ref<Button>> bPositions;  ///< Numbered from 0; the lever's siblings, anchored as it is.
    Ref<SceneObject> lever;
    Ref<Text> tSpeed;
    Event<int> onChange;

    void SetSpeed(int speed) { tSpeed->text = std::to_string(speed); }

protected:
    void OnStart() override;

private:
    void Shift(int number);
};

}  // namespace Orvane
