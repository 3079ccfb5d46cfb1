/*
 * A tap on an owned entry equips it at once, and any other tap goes through the rewarded ad. The
 * ad's callback then reaches the overrides here, which store the unlock and dress the weapon.
 */
#include "game/menus/MenuSkinWeapon.h"

#include "game/core/DataManager.h"
#include "game/weapons/Bow.h"
#include "game/weapons/Player.h"

namespace Orvane {

void MenuSkinWeapon::OnStart() {
    MenuSkin::OnStart();
    for (int index = 0; index < std::ssize(buttons); ++index) {
        buttons[index]->button->onClick.Add(*this, [this, index] { Choose(index); });
    }
}

void MenuSkinWeapon::Init() {
    // The base equips the first entry directly and not through EquipElement, so Apply does not run
    // and the weapon keeps its look until a choice is made.
    MenuSkin::Init();
    // Owning the first entry has to come before the loop, which would otherwise lock it again.
    Own(buttons.front()->label);
    for (const Ref<ButtonSkin>& entry : buttons) IsOwned(entry->label) ? entry->Unlock() : entry->Lock();
}

void MenuSkinWeapon::EquipElement(int index) {
    MenuSkin::EquipElement(index);
    Apply(index);
}

void MenuSkinWeapon::UnlockElement(int index) {
    Own(buttons.at(index)->label);
    MenuSkin::UnlockElement(index);
}

void MenuSkinWeapon::Choose(int index) {
    if (IsOwned(buttons[index]->label)) {
        EquipElement(index);
    } else {
        CheckButton(index);
    }
}

bool MenuSkinArrow::IsOwned(const std::string& label) const {
    return DATAMANAGER->IsUnlockSkinArrow(label);
}

void MenuSkinArrow::Own(const std::string& label) {
    DATAMANAGER->UnlockSkinArrow(label);
}

void MenuSkinArrow::Apply(int index) {
    PLAYER->bow->arrowSkin = index;
}

bool MenuSkinBow::IsOwned(const std::string& label) const {
    return DATAMANAGER->IsUnlockSkinBow(label);
}

void MenuSkinBow::Own(const std::string& label) {
    DATAMANAGER->UnlockSkinBow(label);
}

void MenuSkinBow::Apply(int index) {
    PLAYER->bow->ChangeSkin(index);
}

}  // namespace Orvane
