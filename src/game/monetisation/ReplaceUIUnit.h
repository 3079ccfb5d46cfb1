#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/monetisation/AdUnitFollower.h"

namespace Orvane {

/// A surface of the interface, beside its raw image and its ad unit: hidden, with `gParent`'s images,
/// while it has no ad.
class ReplaceUIUnit final : public AdUnitFollower {
private:
    void OnStart() override;
    void AdShown() override;
    void NoAd() override;
    void SetShown(bool shown);

    Ref<RawImage> _rawImage;
    std::vector<Ref<Image>> _parentImages;
};

}  // namespace Orvane
