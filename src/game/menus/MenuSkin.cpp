/*
 * Keeps one entry equipped by taking off the current one before putting on the next. Unlocking and
 * equipping go through virtual methods, so a derived list can add its own effects.
 */
#include "game/menus/MenuSkin.h"

#include "game/menus/AdBreaks.h"
#include "game/menus/CustomEvent.h"

namespace Orvane {

void MenuSkin::OnStart() {
    Init();
}

void MenuSkin::Init() {
    // The list must not be empty, since at(0) would throw.
    _current = buttons.at(0);
    _current->Unlock();
    _current->Equip();
}

void MenuSkin::EquipElement(int index) {
    _current->Dequip();
    _current = buttons.at(index);
    _current->Equip();
}

void MenuSkin::UnlockElement(int index) {
    buttons.at(index)->Unlock();
}

void MenuSkin::CheckButton(int index) {
    AdBreaks::ForReward([this, index] {
        UnlockElement(index);
        EquipElement(index);
        Count(CustomEvent::SkinUnlocked);
    });
}

}  // namespace Orvane
