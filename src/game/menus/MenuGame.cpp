/*
 * Connects the in-game screen's buttons to ads, rewards and the ammunition bar. A click on a help
 * goes through AdBreaks and reaches its Grant method only when the reward is earned. Display
 * undoes what the previous level left behind, and the arrow counter is refreshed every frame from
 * the map.
 */
#include "game/menus/MenuGame.h"

#include <algorithm>

#include "game/core/Map.h"
#include "game/core/Sounds.h"
#include "game/menus/AdBreaks.h"
#include "game/menus/ButtonAction.h"
#include "game/menus/CustomEvent.h"
#include "game/menus/InfiniteScroll.h"
#include "game/weapons/Bow.h"
#include "game/weapons/Player.h"
#include "zendra/core/OVManager.h"
#include "zendra/i18n/I18nManager.h"

namespace Orvane {

void MenuGame::OnCreate() {
    AMenu::OnCreate();
    const SceneObject& row = scrollingActionView->scrollContent->Object();
    // Inactive buttons are collected too, because UpdateButtons is what switches them on. The
    // order found here fixes the index by which each button is known from then on.
    const std::vector<ButtonAction*> found = row.FindAllInChildren<ButtonAction>(Inactive::Include);
    bActions.assign(found.begin(), found.end());
    scrollingActionView->Object().SetActive(true);
}

void MenuGame::OnStart() {
    bBack->onClick.Add([] { AdBreaks::ThenEnter(Game::States::Home); });
    bSkip->onClick.Add([] {
        AdBreaks::ForReward([] {
            GAME->Win();
            Count(CustomEvent::LevelSkipped);
        });
    });
    bHelpReward->onClick.Add(*this, [this] { AdBreaks::ForReward([this] { GrantHelp(); }); });
    bAidReward->onClick.Add(*this, [this] { AdBreaks::ForReward([this] { GrantAid(); }); });
    helpBack->onClick.Add(*this, [this] { ShowHelp(false); });
    for (int k = 0; k < std::ssize(bActions); ++k) {
        // The index is captured by value, so a button keeps its catalogue entry even when wrapping
        // or sorting changes its place in the row.
        bActions[k]->Bbutton->onClick.Add(*this, [this, k] { ChooseAmmunition(k); });
    }
}

void MenuGame::OnLateUpdate() {
    // The map is tested first, as there may be none yet. A map with an arrow count of 0 shows no
    // counter.
    const bool counted = GAME->map && GAME->map->arrowCount > 0 && PLAYER->IsHolding(*PLAYER->bow);
    tMunition->Object().Parent()->SetActive(counted);
    if (counted) tMunition->text = std::to_string(GAME->map->ArrowsLeft());
}

void MenuGame::Display() {
    AMenu::Display();
    Aid(false);
    bAidReward->Object().SetActive(true);
    iTarget->SetActive(true);

    const bool sniping = GAME->map->isSpecialSniperMap;
    bSniper->Object().SetActive(sniping);
    // The button outlives the level, so without clearing, a second sniper level would fire the
    // special action twice for one click.
    bSniper->onClick.Clear();
    // The weapon is looked up at the click, so the action follows a change of weapon.
    if (sniping) bSniper->onClick.Add([] { PLAYER->currentWeapon->specialButton(); });
}

void MenuGame::Aid(bool isActive) {
    if (!isActive) {
        for (const Ref<ButtonAction>& button : bActions) button->aid->SetActive(false);
        return;
    }
    const Map& map = *GAME->map;
    const UnlockManager& catalogue = *PLAYER->unlockManager;
    const std::vector<ArrowPtr> listed =
        map.isSpecialRiftMap ? catalogue.SortedAmmos() : catalogue.SortedArrows();
    // Entry k of the catalogue belongs to button k, whichever of the two lists is longer. The list
    // must come in the same sorted order that ChooseAmmunition indexes.
    for (std::size_t k = 0; k < std::min(listed.size(), bActions.size()); ++k) {
        // An arrow that the map lists twice still marks its button once.
        if (std::ranges::count(map.arrowsEssential, listed[k]) > 0) bActions[k]->aid->SetActive(true);
    }
}

void MenuGame::GrantAid() {
    Sounds::Play("SelectButton");
    bAidReward->Object().SetActive(false);
    Aid(true);
    Count(CustomEvent::AidMarkers);
}

void MenuGame::GrantHelp() {
    Sounds::Play("SelectButton");
    ShowHelp(true);
    Ref(help->FindInChildren<Text>())->text = OVMANAGER->i18nManager->GetString(GAME->map->helpIndice);
    Count(CustomEvent::HelpText);
}

void MenuGame::ShowHelp(bool shown) {
    help->SetActive(shown);
    // While the help is open, its own offer and the way back home are hidden; closing it brings
    // both back, so the help can be earned again.
    bHelpReward->Object().SetActive(!shown);
    bBack->Object().SetActive(!shown);
}

}  // namespace Orvane
