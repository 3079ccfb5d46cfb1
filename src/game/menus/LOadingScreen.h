#pragma once

#include "engine/ui/Image.h"
#include "game/menus/AMenu.h"

namespace Orvane {

/// An overlay with a spinner. It starts hidden, and its time is only ever spent once.
class LOadingScreen : public AMenu {
public:
    float _delayClose = 10;
    Ref<Image> iLoad;
    float speed = 0;  ///< Degrees a second.

    void Display() override;

protected:
    void OnCreate() override;

private:
    void Load();
};

}  // namespace Orvane
