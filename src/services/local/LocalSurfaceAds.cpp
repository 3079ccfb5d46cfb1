/*
 * Imitates an in-world ad network whose answers come some frames late, and keeps a journal as it
 * goes. A surface passes from Enlist through Activate to Deliver, with the later steps posted to
 * the context's answers, and Update then watches the filled ones for impressions. Surfaces
 * enlisted before the session is active wait in _surfaces until Initialize's answer activates
 * them.
 */
#include "services/local/LocalSurfaceAds.h"

#include "engine/render/Camera.h"

namespace Services {
namespace {

constexpr int FramesToActivate = 2;
constexpr int FramesToDeliver = 3;

}  // namespace

void LocalSurfaceAds::Initialize(const Options& options) {
    Write("Initialize", {{"mode", "Mobile"},
                         {"restrictUserData", options.restrictUserData},
                         {"consentString", options.userData.consentString},
                         {"localFeatures", options.localFeatures}});
    // Each call is journalled, but only the first starts a session: _session never returns to
    // None, so a failed session stays failed.
    if (_session != Session::None) return;
    _session = Session::Starting;
    _context.answers.Post(
        [this] {
            if (_context.settings.failSurfaceSession) {
                _session = Session::Failed;
                onSessionActivationFailed.Raise();
                return;
            }
            _session = Session::Active;
            for (WatchedSurfaces::Entry* entry : _surfaces.Entries()) Activate(*entry->surface);
        },
        FramesToActivate);
}

void LocalSurfaceAds::SetMainCamera(const Engine::Camera& camera) {
    Write("SetMainCamera");
    _camera = camera;
}

void LocalSurfaceAds::Enlist(AdSurface& surface) {
    _surfaces.Enlist(surface);
    if (_session == Session::Active) Activate(surface);
}

void LocalSurfaceAds::Withdraw(AdSurface& surface) {
    _surfaces.Withdraw(surface);
}

// A surface that has gone meanwhile is forgotten quietly.
void LocalSurfaceAds::Activate(AdSurface& surface) {
    // The posted answer outlives this call, so it keeps a Ref, which Holds can test, and not the
    // bare reference.
    const Engine::Ref<AdSurface> unit = surface;
    _context.answers.Post(
        [this, unit] {
            if (!_surfaces.Holds(unit)) return;
            if (_context.settings.failSurfaceUnits) {
                Write("UnitActivationFailed", {{"placement", unit->placement}});
                onUnitActivationFailed.Raise(*unit);
                return;
            }
            Write("UnitActivated", {{"placement", unit->placement}});
            onUnitActivated.Raise(*unit);
            _context.answers.Post([this, unit] { Deliver(unit); }, FramesToDeliver);
        },
        FramesToActivate);
}

void LocalSurfaceAds::Deliver(const Engine::Ref<AdSurface>& unit) {
    if (!_surfaces.Holds(unit)) return;
    // The turn advances only on a delivery that goes through, so a surface withdrawn earlier uses
    // up no creative.
    _surfaces.Fill(*unit, House::CreativeAt(_creativesUsed++), _context.translate);
    Write("AdDelivered", {{"placement", unit->placement}});
    onAdDelivered.Raise(*unit);
}

void LocalSurfaceAds::Update() {
    _surfaces.Watch(_camera.Get(), [this](AdSurface& surface) {
        Write("Impression", {{"placement", surface.placement}});
    });
}

void LocalSurfaceAds::Write(std::string_view call, const EventParameters& arguments) {
    _context.journal.Write("surfaceAds", call, arguments);
}

}  // namespace Services
