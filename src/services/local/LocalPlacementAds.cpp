/*
 * Delivers house posters to the surfaces enlisted with it and reports an impression when the
 * watched surfaces call for one. Surfaces may be enlisted before or after Init, since whichever
 * comes second starts the filling. Update has to run each frame with the camera given by SetCamera
 * for impressions to be noticed.
 */
#include "services/local/LocalPlacementAds.h"

#include "engine/platform/AppInfo.h"
#include "engine/render/Camera.h"

namespace Services {
namespace {

// Added to the delivery every answer waits for, so a poster arrives in the fourth.
constexpr int FramesToFill = 3;

/// The creatives start elsewhere than the other network's, so two surfaces side by side differ.
constexpr int FirstCreative = 2;

}  // namespace

void LocalPlacementAds::SetCamera(const Engine::Camera& camera) {
    Write("SetCamera");
    _camera = camera;
}

void LocalPlacementAds::Init() {
    Write("Init");
    _ready = true;
    // Catches up on the surfaces enlisted before this call; Enlist fills later ones itself.
    for (WatchedSurfaces::Entry* entry : _surfaces.Entries()) Fill(entry->surface);
}

void LocalPlacementAds::SetSoundEnabled(bool enabled) {
    Write("SetSoundEnabled", {{"enabled", enabled}});
}

void LocalPlacementAds::EnableClicks(bool enable) {
    Write("EnableClicks", {{"enable", enable}});
    _clicks = enable;
}

void LocalPlacementAds::Enlist(AdSurface& surface) {
    _surfaces.Enlist(surface);
    if (_ready) Fill(surface);
}

void LocalPlacementAds::Withdraw(AdSurface& surface) {
    _surfaces.Withdraw(surface);
}

// Without an ad to show, a placement keeps what the content put there.
void LocalPlacementAds::Fill(const Engine::Ref<AdSurface>& surface) {
    _context.answers.Post(
        [this, surface] {
            // Checked on delivery, as the surface may have been withdrawn while the poster was on
            // its way.
            if (_context.settings.failPlacementAds || !_surfaces.Holds(surface)) return;
            // The count rises only for posters delivered: the first takes creative 2, the next 3.
            _surfaces.Fill(*surface, House::CreativeAt(FirstCreative + _creativesUsed++), _context.translate);
            Write("Filled", {{"placement", surface->placement}});
        },
        FramesToFill);
}

void LocalPlacementAds::Click(const AdSurface& surface) {
    if (!_clicks) return;
    Write("Click", {{"placement", surface.placement}});
    // The name is copied, so the answer does not depend on the surface still existing.
    _context.answers.Post([this, placement = surface.placement] { onAdClicked.Raise(placement); });
}

void LocalPlacementAds::Update() {
    _surfaces.Watch(_camera.Get(), [this](AdSurface& surface) {
        const PlacementImpression impression = ImpressionOf(surface);
        Write("Impression", {{"placement", impression.placement}, {"netRevenue", impression.netRevenue}});
        onImpression.Raise(impression);
    });
}

// Country and revenue are read anew for each impression, so changed settings count from the next
// one.
PlacementImpression LocalPlacementAds::ImpressionOf(const AdSurface& surface) const {
    return {
        .placement = surface.placement,
        .game = Engine::AppInfo::Current().identifier,
        .countryCode = _context.settings.country,
        .currency = "USD",
        .netRevenue = _context.settings.placementRevenue,
        .lineItemType = "house",
        .platform = "android",
        .adFormat = "display",
    };
}

void LocalPlacementAds::Write(std::string_view call, const EventParameters& arguments) {
    _context.journal.Write("placementAds", call, arguments);
}

}  // namespace Services
