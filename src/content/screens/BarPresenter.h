#pragma once

#include <vector>

#include "game/core/ArrowScriptable.h"
#include "game/menus/ButtonAction.h"

namespace Content::Screens {

/// Gives the bar's buttons their feelings' colours, and raises the one whose ammunition the next shot fires.
/// That is not always the last one tapped, so it is read from the weapon.
class BarPresenter : public Orvane::OVBehaviour {
public:
    struct Slot {
        Engine::Ref<Orvane::ButtonAction> action;
        Engine::Ref<Engine::SceneObject> halo;
    };

    /// In the catalogue's order.
    std::vector<Slot> slots;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Orvane::ArrowType LoadedFeeling() const;

    std::vector<Orvane::ArrowPtr> _arrows;
    std::vector<Orvane::ArrowPtr> _ammos;
    Orvane::ArrowType _loaded = Orvane::ArrowType::Default;
};

}  // namespace Content::Screens
