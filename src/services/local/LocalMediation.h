/*
 * Declares the mediation that shows house ads, together with the state its calls and its per-frame
 * Update share. The units are indexed by format, and their states decide what Load, Show and
 * Update may do. Screens are held through references that are tested before use, since a screen
 * can be absent.
 */
#pragma once

#include "services/AdMediation.h"
#include "services/local/AdUnit.h"
#include "services/local/LocalContext.h"
#include "services/local/house/Creative.h"
#include "services/local/house/HouseScreens.h"

namespace Services {

/// Loads, shows and closes house ads in the window.
class LocalMediation final : public AdMediation {
public:
    /// Seconds of real time between two loads of the banner.
    static constexpr double BannerRefreshSeconds = 30;

    // Passed on to the ads, the banner and the consent dialog when they are opened.
    House::Localizer localize;

    explicit LocalMediation(LocalContext& context) : _context(context) {}

    void SetUserId(const std::string& userId) override;
    void SetVerboseLogging(bool verbose) override;
    void Initialize() override;
    MediationConfiguration Configuration() const override;
    void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                const std::string& value) override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    void ShowConsentDialog(Engine::Action onCompleted) override;
    void ShowDebugger() override;

    /// Once a frame.
    void Update();

    AdUnitState StateOf(AdFormat format) const { return _units.at(static_cast<std::size_t>(format)).state; }

private:
    // The format's numeric value is the index; one outside the array throws.
    AdUnit& UnitOf(AdFormat format) { return _units.at(static_cast<std::size_t>(format)); }
    AdEvents& EventsOf(AdFormat format);

    void Write(std::string_view call, const EventParameters& arguments = {});
    void BeginLoad(AdUnit& unit, Engine::Action onLoaded);
    void Display(AdUnit& unit);
    void PayImpression(AdUnit& unit, const House::Creative& creative);
    void LoadBanner();
    void SetBannerWanted(bool wanted);

    /// Gives a listener of a house screen that raises `event` among the next answers.
    Engine::Action Raising(const Engine::Event<>& event);

    LocalContext& _context;
    // The order must match the values of AdFormat, or a unit would raise another format's events.
    AdUnits _units{{{AdFormat::Interstitial}, {AdFormat::Rewarded}, {AdFormat::Banner}}};
    // Set by Initialize's delayed answer and never cleared; until then Configuration returns
    // defaults.
    bool _ready = false;
    bool _verbose = false;
    // Counts full-screen ads and banners together, so both advance through the same sequence of
    // creatives.
    int _creativesUsed = 0;

    Engine::Ref<Engine::SceneObject> _fullScreenAd;
    Engine::Ref<Engine::SceneObject> _dialog;

    Engine::Ref<Engine::SceneObject> _banner;
    // What the loaded banner shows, kept for the impression that is paid later. It points to a
    // creative owned elsewhere, which has to stay in place.
    const House::Creative* _bannerCreative = nullptr;
    bool _bannerWanted = false;
    // On the clock of Time::RealNow, in seconds. While the banner is hidden it may pass, and the
    // refresh then follows in the first Update after ShowBanner.
    double _bannerRefreshAt = 0;
};

}  // namespace Services
