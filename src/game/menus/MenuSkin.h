#pragma once

#include <vector>

#include "game/menus/ButtonSkin.h"

namespace Orvane {

/// One list of the skin shop, with one entry shown as equipped. The first is free.
class MenuSkin : public OVBehaviour {
public:
    std::vector<Ref<ButtonSkin>> buttons;  ///< In the order of the weapon's skins.

    virtual void Init();
    virtual void EquipElement(int index);
    virtual void UnlockElement(int index);

    /// Unlocks and equips the entry for a rewarded ad.
    void CheckButton(int index);

protected:
    void OnStart() override;

private:
    Ref<ButtonSkin> _current;
};

}  // namespace Orvane
