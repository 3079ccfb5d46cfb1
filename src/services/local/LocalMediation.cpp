/*
 * Plays an ad network with house ads, keeping one unit per format that loads, becomes ready and is
 * shown, or fails. Loads, displays and clicks are answered through the shared queue, so listeners
 * hear of them in a later service phase. A full-screen ad goes from Load through Show to Display,
 * and ends when its screen is closed. The banner starts at CreateBanner, and Update then pays for
 * it and replaces it.
 */
#include "services/local/LocalMediation.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Services {
namespace {

using namespace Engine;

// Comes on top of the one delivery that each answer waits: with 2, the third delivery after the
// call.
constexpr int FramesToGetReady = 2;
constexpr int FramesToLoad = 2;

std::string NameOf(AdFormat format) {
    constexpr std::array Names{"INTER", "REWARDED", "BANNER"};
    return Names.at(static_cast<std::size_t>(format));
}

}  // namespace

void LocalMediation::SetUserId(const std::string& /*userId*/) {
    Write("SetUserId");
}

void LocalMediation::SetVerboseLogging(bool verbose) {
    _verbose = verbose;
    Write("SetVerboseLogging", {{"verbose", verbose}});
}

void LocalMediation::Initialize() {
    Write("Initialize");
    const auto getReady = [this] {
        // The setting is tested first, so that a mediation held back does not become ready
        // unannounced. The exchange keeps a second Initialize from raising the event again.
        if (_context.settings.neverReady || std::exchange(_ready, true)) return;
        onInitialized.Raise(Configuration());
    };
    _context.answers.Post(getReady, FramesToGetReady);
}

MediationConfiguration LocalMediation::Configuration() const {
    if (!_ready) return {};
    return {_context.settings.country, _context.settings.consentRegion};
}

void LocalMediation::SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                            const std::string& value) {
    Write("SetLocalExtraParameter", {{"adUnit", adUnitId}, {"name", key}, {"value", value}});
}

void LocalMediation::Load(AdFormat format, const std::string& adUnitId) {
    Write("Load", {{"format", NameOf(format)}, {"adUnit", adUnitId}});
    AdUnit& unit = UnitOf(format);
    unit.id = adUnitId;
    // A ready or showing unit keeps its ad and only takes the new id. After Spent or Failed a new
    // load begins.
    if (unit.state != AdUnitState::Ready && unit.state != AdUnitState::Showing) BeginLoad(unit, {});
}

void LocalMediation::BeginLoad(AdUnit& unit, Action onLoaded) {
    // A load under way is not doubled: the second request is dropped together with its onLoaded.
    if (std::exchange(unit.state, AdUnitState::Loading) == AdUnitState::Loading) return;
    const auto finish = [this, &unit, onLoaded = std::move(onLoaded)] {
        if (_context.settings.failToLoad) {
            unit.state = AdUnitState::Failed;
            EventsOf(unit.format).onLoadFailed.Raise();
            return;
        }
        // Set before the event, so that a listener can already call Show.
        unit.state = AdUnitState::Ready;
        EventsOf(unit.format).onLoaded.Raise();
        if (onLoaded) onLoaded();
    };
    _context.answers.Post(finish, FramesToLoad);
}

bool LocalMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    const AdUnit& unit = _units.at(static_cast<std::size_t>(format));
    return unit.id == adUnitId && unit.state == AdUnitState::Ready;
}

void LocalMediation::Show(AdFormat format, const std::string& adUnitId) {
    Write("Show", {{"format", NameOf(format)}, {"adUnit", adUnitId}});
    // Only one full-screen ad may be open, and one that is doomed no longer counts. A refused unit
    // keeps its state, so a ready ad can be shown later.
    if (!IsReady(format, adUnitId) || (_fullScreenAd && !_fullScreenAd->IsDoomed())) {
        _context.answers.Post([this, format] { EventsOf(format).onDisplayFailed.Raise(); });
        return;
    }
    AdUnit& unit = UnitOf(format);
    unit.state = AdUnitState::Showing;
    // Opened now although the ad fills it a delivery later, so a second Show in the same frame
    // finds it and fails.
    _fullScreenAd = House::OpenTouchShield();
    _context.answers.Post([this, &unit] { Display(unit); });
}

void LocalMediation::Display(AdUnit& unit) {
    const AdEvents& events = EventsOf(unit.format);
    if (_context.settings.failToDisplay) {
        // Leaving Showing matters here, as Load would refuse to begin again otherwise.
        unit.state = AdUnitState::Failed;
        _fullScreenAd->Destroy();
        events.onDisplayFailed.Raise();
        return;
    }
    const auto hide = [this, &unit, &events] {
        // The unit is spent and its screen destroyed before the event, so a listener may load the
        // next ad at once.
        unit.state = AdUnitState::Spent;
        _fullScreenAd->Destroy();
        events.onHidden.Raise();
    };
    const House::Creative& creative = House::CreativeAt(_creativesUsed++);
    // Closing is posted rather than done on the spot, because hide destroys the very screen that
    // makes the callback.
    House::FillWithAd(*_fullScreenAd, creative, localize,
                      {.rewarded = unit.format == AdFormat::Rewarded,
                       .onClicked = Raising(events.onClicked),
                       .onRewardEarned = Raising(events.onRewardReceived),
                       .onClosed = [this, hide] { _context.answers.Post(hide); }});
    events.onDisplayed.Raise();
    PayImpression(unit, creative);
}

void LocalMediation::PayImpression(AdUnit& unit, const House::Creative& creative) {
    ++unit.impressions;
    const AdInfo info{
        .adUnitId = unit.id,
        .adFormat = NameOf(unit.format),
        .networkName = "House",
        .networkPlacement = "house",
        .placement = unit.placement,
        .creativeId = creative.id,
        .revenue = _context.settings.revenuePerImpression,
    };
    EventsOf(unit.format).onRevenuePaid.Raise(unit.id, info);
}

void LocalMediation::CreateBanner(const std::string& adUnitId, BannerPosition /*position*/) {
    Write("CreateBanner", {{"adUnit", adUnitId}, {"position", "BottomCenter"}});
    UnitOf(AdFormat::Banner).id = adUnitId;
    LoadBanner();
}

void LocalMediation::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    Write("SetBannerPlacement", {{"adUnit", adUnitId}, {"placement", placement}});
    UnitOf(AdFormat::Banner).placement = placement;
}

void LocalMediation::ShowBanner(const std::string& adUnitId) {
    Write("ShowBanner", {{"adUnit", adUnitId}});
    // The id is only journalled, as there is a single banner. The wish is kept, so a banner still
    // loading appears once it is there.
    SetBannerWanted(true);
}

void LocalMediation::HideBanner(const std::string& adUnitId) {
    Write("HideBanner", {{"adUnit", adUnitId}});
    SetBannerWanted(false);
}

void LocalMediation::SetBannerWanted(bool wanted) {
    _bannerWanted = wanted;
    if (_banner) _banner->SetActive(wanted);
}

void LocalMediation::LoadBanner() {
    // Counted from the start of the load, so a failed one is also retried only after the interval:
    // begun at 100, the next is due at 130.
    _bannerRefreshAt = Time::RealNow() + BannerRefreshSeconds;
    BeginLoad(UnitOf(AdFormat::Banner), [this] {
        // The old banner goes only when its successor has loaded, so a failed refresh leaves it on
        // the screen.
        if (_banner) _banner->Destroy();
        _bannerCreative = &House::CreativeAt(_creativesUsed++);
        _banner = House::OpenBanner(*_bannerCreative, localize, Raising(banner.onClicked));
        _banner->SetActive(_bannerWanted);
    });
}

// A banner is paid for when it is first seen, and only one that is seen is replaced.
void LocalMediation::Update() {
    AdUnit& unit = UnitOf(AdFormat::Banner);
    if (!_bannerWanted || unit.state == AdUnitState::Unused) return;
    // Each load makes the unit Ready once, so moving on to Showing here pays once per banner, not
    // once per frame.
    if (unit.state == AdUnitState::Ready) {
        unit.state = AdUnitState::Showing;
        PayImpression(unit, *_bannerCreative);
    }
    if (Time::RealNow() >= _bannerRefreshAt) LoadBanner();
}

void LocalMediation::ShowConsentDialog(Action onCompleted) {
    Write("ShowConsentDialog");
    // The consent dialog and the debugger share one reference, so opening either removes the
    // other.
    if (_dialog) _dialog->Destroy();
    _dialog = House::OpenConsentDialog(localize, [this, onCompleted = std::move(onCompleted)](bool consent) {
        Write("ConsentAnswered", {{"consent", consent}});
        _context.answers.Post(onCompleted);
    });
}

void LocalMediation::ShowDebugger() {
    Write("ShowDebugger");
    if (_dialog) _dialog->Destroy();
    _dialog = House::OpenDebugger(_units, Configuration());
}

AdEvents& LocalMediation::EventsOf(AdFormat format) {
    if (format == AdFormat::Interstitial) return interstitial;
    return format == AdFormat::Rewarded ? rewarded : banner;
}

Action LocalMediation::Raising(const Event<>& event) {
    // Captures the event by reference, so the event must live until the answer is delivered.
    return [this, &event] { _context.answers.Post([&event] { event.Raise(); }); };
}

void LocalMediation::Write(std::string_view call, const EventParameters& arguments) {
    _context.journal.Write("mediation", call, arguments);
    if (_verbose) Log::Info(fmt::format("[Mediation] {}", call));
}

}  // namespace Services
