/*
 * Pairs the bar's slots with the sorted arrows by index: the colours are set once at the start,
 * and the halo and the size of each button follow the loaded feeling in every late update.
 */
#include "content/screens/BarPresenter.h"

#include "content/screens/Widgets.h"
#include "engine/core/Time.h"
#include "game/weapons/Bow.h"
#include "game/weapons/LongGun.h"
#include "game/weapons/Player.h"
#include "game/weapons/Projectile.h"

namespace Content::Screens {

using namespace Engine;
using namespace Orvane;

namespace {

constexpr float LoadedScale = 1.14f;
constexpr float RestingScale = 0.92f;
constexpr float ScaleSpeed = 2;  ///< A second.

}  // namespace

void BarPresenter::OnStart() {
    _arrows = PLAYER->unlockManager->SortedArrows();
    _ammos = PLAYER->unlockManager->SortedAmmos();
    // With more arrows than slots the surplus is dropped, so that the loops over _arrows can index
    // slots without a check.
    _arrows.resize(std::min(_arrows.size(), slots.size()));
    for (std::size_t k = 0; k < _arrows.size(); ++k) {
        slots[k].action->Bbutton->image->sprite = Ui::DiscSprite(ToneOf(_arrows[k]->arrowType));
    }
}

void BarPresenter::OnLateUpdate() {
    _loaded = LoadedFeeling();
    const float step = ScaleSpeed * Time::RealDelta();
    for (std::size_t k = 0; k < _arrows.size(); ++k) {
        const bool isLoaded = _arrows[k]->arrowType == _loaded;
        slots[k].halo->SetActive(isLoaded);
        SceneObject& button = slots[k].action->Bbutton->Object();
        const float scale = button.LocalScale().x;
        // Moves the scale towards its target by at most one step and stops on it without
        // overshooting. The whole way from 0.92 to 1.14 takes 0.22 / 2 = 0.11 seconds.
        button.SetLocalScale(std::clamp(isLoaded ? LoadedScale : RestingScale, scale - step, scale + step));
    }
}

ArrowType BarPresenter::LoadedFeeling() const {
    const Weapon* weapon = PLAYER->currentWeapon.Get();
    if (const auto* bow = dynamic_cast<const Bow*>(weapon)) {
        // Between two arrows the string is empty, and the next is like the last.
        const SceneObject* arrow = bow->NockedArrow();
        return arrow ? Ref(arrow->FindInChildren<Projectile>())->arrowType : _loaded;
    }
    if (const auto* gun = dynamic_cast<const LongGun*>(weapon)) {
        for (const ArrowPtr& ammo : _ammos) {
            if (ammo->arrow.name == gun->CurrentAmmo().name) return ammo->arrowType;
        }
    }
    // Reached by other weapons, and by a long gun whose ammunition matches no entry by name.
    // Having no weapon counts as Default.
    return weapon ? weapon->arrowType : ArrowType::Default;
}

}  // namespace Content::Screens
