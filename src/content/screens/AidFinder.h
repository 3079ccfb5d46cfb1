#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "game/menus/ButtonAction.h"

namespace Content::Screens {

/// Drags the bar's row, when aid markers appear and none of them is in view, until the nearest is in the
/// middle: a hint bought for an ad must show. The drag goes through the view, so that the row wraps as under
/// a finger. It sits on the view.
class AidFinder final : public Engine::Component {
public:
    /// `inView`: how far from the middle of the view, in canvas units, a button still counts as seen.
    explicit AidFinder(float inView) : _inView(inView) {}

    Engine::Ref<Engine::ScrollView> scroll;
    std::vector<Engine::Ref<Orvane::ButtonAction>> actions;

private:
    void OnLateUpdate() override;
    float OffsetOf(const Orvane::ButtonAction& action) const;
    void StartGlide();
    void Glide();

    float _inView;
    std::vector<bool> _marked;
    float _glide = 0;  ///< Canvas units that the row has still to move.
    Engine::Vec2 _finger{0};
};

}  // namespace Content::Screens
