/*
 * Either back button hides the shop's panel and turns the player's character back to its unrotated
 * pose.
 */
#include "game/menus/MenuSkinContent.h"

#include "game/weapons/Player.h"

namespace Orvane {

void MenuSkinContent::OnStart() {
    for (const Ref<Button>& back : {bBack, bBack2}) back->onClick.Add(*this, [this] { Close(); });
}

void MenuSkinContent::Close() {
    _parentGO->SetActive(false);
    PLAYER->Character->Object().SetRotation(NoRotation);
}

}  // namespace Orvane
