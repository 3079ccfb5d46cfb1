#pragma once

#include "services/SurfaceAds.h"
#include "services/local/LocalContext.h"
#include "services/local/WatchedSurfaces.h"

namespace Services {

/// Activates every surface it is offered and delivers house posters to them.
class LocalSurfaceAds final : public SurfaceAds {
public:
    explicit LocalSurfaceAds(LocalContext& context) : _context(context) {}

    void Initialize(const Options& options) override;
    void SetMainCamera(const Engine::Camera& camera) override;
    void Enlist(AdSurface& surface) override;
    void Withdraw(AdSurface& surface) override;

    /// Paints the posters it has delivered again, in the words that the context translates to now.
    void Retranslate() { _surfaces.Repaint(_context.translate); }

    /// Once a frame.
    void Update();

private:
    enum class Session { None, Starting, Active, Failed };

    void Activate(AdSurface& surface);
    void Deliver(const Engine::Ref<AdSurface>& unit);
    void Write(std::string_view call, const EventParameters& arguments = {});

    LocalContext& _context;
    Session _session = Session::None;
    Engine::Ref<const Engine::Camera> _camera;
    WatchedSurfaces _surfaces;
    int _creativesUsed = 0;
};

}  // namespace Services
