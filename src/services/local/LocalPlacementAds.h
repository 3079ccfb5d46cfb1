#pragma once

#include "services/PlacementAds.h"
#include "services/local/LocalContext.h"
#include "services/local/WatchedSurfaces.h"

namespace Services {

/// Fills its placements with house posters and pays for each one seen.
class LocalPlacementAds final : public PlacementAds {
public:
    explicit LocalPlacementAds(LocalContext& context) : _context(context) {}

    void SetCamera(const Engine::Camera& camera) override;
    void Init() override;
    void SetSoundEnabled(bool enabled) override;
    void EnableClicks(bool enable) override;
    void Enlist(AdSurface& surface) override;
    void Withdraw(AdSurface& surface) override;

    /// Acts as if the player tapped that placement: in a shooter a tap is a shot, so nothing else does.
    void Click(const AdSurface& surface);

    /// Paints the posters it has delivered again, in the words that the context translates to now.
    void Retranslate() { _surfaces.Repaint(_context.translate); }

    /// Once a frame.
    void Update();

private:
    void Fill(const Engine::Ref<AdSurface>& surface);
    PlacementImpression ImpressionOf(const AdSurface& surface) const;
    void Write(std::string_view call, const EventParameters& arguments = {});

    LocalContext& _context;
    bool _ready = false;
    bool _clicks = true;
    Engine::Ref<const Engine::Camera> _camera;
    WatchedSurfaces _surfaces;
    int _creativesUsed = 0;
};

}  // namespace Services
