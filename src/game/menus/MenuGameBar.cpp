/*
 * Fills the ammunition bar and loads what the player picks from it. Setting up gives button k the
 * look and lock state of arrow k, then sorting makes sibling order and position along the row
 * agree, as the endless scroll needs. A click uses the same index to find the ammunition, hand it
 * to a weapon and update the weapon's icon.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/Sounds.h"
#include "game/menus/ButtonAction.h"
#include "game/menus/MenuGame.h"
#include "game/weapons/Bow.h"
#include "game/weapons/Player.h"

namespace Orvane {
namespace {

constexpr Vec3 WeaponPunch{0.1f, 0.1f, 0.1f};
constexpr float WeaponPunchSeconds = 0.5f;

std::vector<SceneObject*> ActiveObjects(const std::vector<Ref<ButtonAction>>& buttons) {
    std::vector<SceneObject*> active;
    for (const Ref<ButtonAction>& button : buttons) {
        if (button->Object().IsActive()) active.push_back(&button->Object());
    }
    return active;
}

/// The wrap-around needs sibling order to be the order along the row, so the row's places follow the
/// siblings.
void DealOutPlaces(std::vector<SceneObject*> buttons) {
    std::vector<Vec3> places;
    places.reserve(buttons.size());
    // All places are gathered before any button moves, or a place already given away would be read
    // again. Siblings A, B and C at x 200, 0 and 100 end up at 0, 100 and 200.
    for (const SceneObject* button : buttons) places.push_back(button->LocalPosition());
    std::ranges::sort(places, {}, [](Vec3 place) { return std::pair(place.x, place.y); });
    std::ranges::sort(buttons, {}, &SceneObject::SiblingIndex);
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->SetLocalPosition(places[i]);
}

}  // namespace

void MenuGame::UpdateButtons() {
    SetUpButtonsAction();
    SortHierarchy();
}

void MenuGame::SetUpButtonsAction() {
    const std::vector<ArrowPtr> arrows = PLAYER->unlockManager->SortedArrows();
    if (bActions.size() < arrows.size()) Log::Error("uncompatible size");
    // Arrows beyond the last button are left out, and buttons beyond the last arrow keep the state
    // they had.
    for (std::size_t k = 0; k < std::min(arrows.size(), bActions.size()); ++k) {
        ButtonAction& button = *bActions[k];
        button.Object().name = arrows[k]->name;
        button.Iicon->sprite = button.IiconLock->sprite = arrows[k]->arrowIcon;
        button.SetIsUnlocked(DATAMANAGER->IsUnlockArrow(arrows[k]->name));
        button.Object().SetActive(true);
    }
}

void MenuGame::SortHierarchy() {
    // Going upwards matters: once the first k siblings are settled, moving button k into place
    // shifts only those after it.
    for (int k = 0; k < std::ssize(bActions); ++k) bActions[k]->Object().SetSiblingIndex(k);
    DealOutPlaces(ActiveObjects(bActions));
}

void MenuGame::ShuffleHierarchy() {
    SortHierarchy();
    const std::vector<SceneObject*> active = ActiveObjects(bActions);
    for (SceneObject* button : active)
        button->SetSiblingIndex(Random::Int(0, static_cast<int>(active.size()) - 1));
    DealOutPlaces(active);
}

void MenuGame::ChooseAmmunition(int index) {
    Player& shooter = *PLAYER;
    Weapon& inHand = *shooter.currentWeapon;
    const std::vector<ArrowPtr> catalogue = shooter.CurrentCatalogue();
    // A button past the end of the current catalogue loads the first entry: with 4 entries, index
    // 5 gives entry 0. An empty catalogue makes at() throw.
    const ArrowScriptable& chosen = *catalogue.at(index < std::ssize(catalogue) ? index : 0);

    // The pistol and the grenade launcher load nothing: they copy their feeling into each shot.
    const bool bowInHand = shooter.IsHolding(*shooter.bow);
    // With the pistol in hand, the ammunition and materials therefore go to the sniper gun, while
    // the type and icon below are set on the pistol.
    Weapon& loaded = bowInHand || shooter.IsHolding(*shooter.riflegun) ? inHand : *shooter.sniperGun;
    // The key belongs to the menu, not to the button, so quick taps on two buttons within the
    // guard time play the sound once.
    Sounds::Play(bowInHand ? "ArrowNock" : "PistolReload", {.key = Sounds::KeyOf(*this)});
    loaded.InstantiateAmmo(chosen.arrow);
    inHand.arrowType = chosen.arrowType;
    loaded.UpdateMats(chosen.arrowType);
    shooter.currentEmoji = index;

    // A weapon without an icon skips the punch as well.
    if (!inHand.icon) return;
    inHand.icon->sprite = chosen.arrowIcon;
    // A punch still running is finished first, so that the new one starts from the weapon's
    // resting scale and quick choices do not leave it distorted.
    Tweens::Complete(inHand.Object());
    Tweens::PunchScale(inHand.Object(), WeaponPunch, WeaponPunchSeconds, 1, 1);
}

}  // namespace Orvane
