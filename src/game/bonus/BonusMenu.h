#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "game/bonus/BonusButton.h"
#include "game/menus/AMenu.h"

namespace Orvane {

/// A screen of bonus entries, made afresh at each display.
class BonusMenu : public AMenu {
public:
    Ref<Button> bNoThanks;
    Ref<SceneObject> _content;  ///< The parent of the entries.
    Template _pfBonusButton;    ///< Has a `BonusButton` on its root.
    std::vector<Ref<BonusButton>> bonusBtn;

    /// Needs a live level, whose exclusions apply from then on.
    void Display() override;
    void Hide() override;

    BonusButton& AddBonusBtn(Bonus& bonus);

protected:
    void OnStart() override;
    virtual void SetupUI();
};

}  // namespace Orvane
