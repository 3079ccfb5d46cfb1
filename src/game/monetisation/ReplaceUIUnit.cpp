/*
 * Shows or hides an interface surface and its parent's images together, both events ending in
 * SetShown.
 */
#include "game/monetisation/ReplaceUIUnit.h"

namespace Orvane {

// No look is applied until the network reports.
void ReplaceUIUnit::OnStart() {
    if (!HasActiveSession()) {
        SwitchOff();
        return;
    }
    _rawImage = Object().Find<RawImage>();
    _parentImages = PartsOfParent<Image>();
    FollowUnits();
}

void ReplaceUIUnit::AdShown() {
    SetShown(true);
}

void ReplaceUIUnit::NoAd() {
    SetShown(false);
}

void ReplaceUIUnit::SetShown(bool shown) {
    // Without a raw image the parent's images are left alone too.
    if (!_rawImage) return;
    _rawImage->SetEnabled(shown);
    SetEnabled(_parentImages, shown);
}

}  // namespace Orvane
