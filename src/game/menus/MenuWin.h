/*
 * A win screen that holds the arrow progress panel and extends Display to bring it up too.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/menus/AMenu.h"
#include "game/menus/MenuUnlock.h"

namespace Orvane {

class MenuWin : public AMenu {
public:
    Ref<Button> bNext;
    Ref<MenuUnlock> menuUnlock;

    void Display() override;

protected:
    void OnStart() override;
};

}  // namespace Orvane
