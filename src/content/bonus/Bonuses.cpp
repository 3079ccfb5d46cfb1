/*
 * Makes a template for each weapon bonus. The key serves both as the template's name and as the
 * bonus's own key, so the two cannot drift apart.
 */
#include "content/bonus/Bonuses.h"

#include "content/bonus/BonusKeys.h"
#include "content/weapons/Skins.h"
#include "game/bonus/WeaponRewards.h"

namespace Content {

using namespace Orvane;

namespace {

// `picture` is called when the template is built, not when it is listed. `key` is kept as a
// pointer, so it must outlive the template, as the constants in `BonusKeys` do.
template <class Kind>
Template TemplateOf(const char* key, SpritePtr (*picture)()) {
    return {key, [key, picture](SceneObject& root) {
                auto& bonus = root.Add<Kind>();
                bonus.key = key;
                bonus.sprite = picture();
            }};
}

}  // namespace

std::vector<Template> BonusTemplates() {
    return {TemplateOf<RewardGun>(BonusKeys::Pistol, PistolPicture),
            TemplateOf<RewardRifle>(BonusKeys::Rifle, RiflePicture),
            TemplateOf<RewardGrenade>(BonusKeys::Grenade, GrenadeLauncherPicture)};
}

}  // namespace Content
