#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/monetisation/AdUnitFollower.h"

namespace Orvane {

/// A surface of the 3D scene, beside its renderer and its ad unit: without an ad it shows the fallback
/// texture, or is hidden.
class ReplaceTextureIfNoAds final : public AdUnitFollower {
public:
    bool startHidden = false;
    bool hideIfNoAd = false;

    /// The fallback.
    TexturePtr newTexure;

private:
    void OnStart() override;
    void AdShown() override;
    void NoAd() override;
    void SetFallbackTexture();

    Ref<Renderer> _renderer;
    std::vector<Ref<Renderer>> _parentRenderer;
};

}  // namespace Orvane
