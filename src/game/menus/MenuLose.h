#pragma once

#include "engine/ui/Button.h"
#include "game/menus/AMenu.h"

namespace Orvane {

class MenuLose : public AMenu {
public:
    Ref<Button> bRetry;
    Ref<Button> bMoreArrow;

protected:
    void OnStart() override;

private:
    /// Goes on with the level as it was, with a full quiver.
    static void Continue();
};

}  // namespace Orvane
