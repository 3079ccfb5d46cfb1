/*
 * Gives a scene surface its starting look, then lets the network's events change it; following
 * begins last, so the renderers that AdShown and NoAd use are already collected.
 */
#include "game/monetisation/ReplaceTextureIfNoAds.h"

namespace Orvane {

void ReplaceTextureIfNoAds::OnStart() {
    if (!HasActiveSession()) {
        SwitchOff();
        return;
    }
    _renderer = Object().Find<Renderer>();
    _parentRenderer = PartsOfParent<Renderer>();
    // Applied even to a surface that starts shown, so that it carries the fallback before any
    // event arrives.
    if (_renderer && newTexure) SetFallbackTexture();
    if (startHidden) {
        NoAd();
    } else {
        AdShown();
    }
    FollowUnits();
}

void ReplaceTextureIfNoAds::AdShown() {
    if (!_renderer) return;
    _renderer->SetEnabled(true);
    SetEnabled(_parentRenderer, true);
}

// When the surface lies under `gParent`, the parent's loop enables it again.
void ReplaceTextureIfNoAds::NoAd() {
    if (!_renderer) return;
    // Hiding takes precedence over the fallback; with neither set, the surface stays as it is.
    if (hideIfNoAd) {
        _renderer->SetEnabled(false);
        SetEnabled(_parentRenderer, true);
    } else if (newTexure) {
        SetFallbackTexture();
    }
}

void ReplaceTextureIfNoAds::SetFallbackTexture() {
    if (_renderer->material) _renderer->material->texture = newTexure;
}

}  // namespace Orvane
