#pragma once

#include "engine/ui/Button.h"
#include "game/menus/AMenu.h"

namespace Orvane {

class BonusMenu;

class MenuHome : public AMenu {
public:
    Ref<Button> bPlay;
    Ref<Button> bPlayOptional;
    Ref<Button> bSkipOptional;  ///< Wins the level outright; for test builds.
    Ref<Button> bSetting;
    Ref<Button> bUpgrade;
    Ref<SceneObject> skinMenu;
    Ref<BonusMenu> bonusMenu;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
};

}  // namespace Orvane
