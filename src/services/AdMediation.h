#pragma once

#include <string>

#include "engine/core/Event.h"
#include "services/Service.h"

namespace Services {

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class BannerPosition { BottomCenter };
enum class ConsentGeography { Unknown, Gdpr, Other };

/// What the mediation knows of the user once it is ready.
struct MediationConfiguration {
    std::string countryCode;
    ConsentGeography consentGeography = ConsentGeography::Unknown;
};

/// One paid impression.
struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0;  ///< US dollars.
};

/// What happens to the ads of one format. An ad that fails to display is never hidden.
struct AdEvents {
    Engine::Event<> onLoaded;
    Engine::Event<> onLoadFailed;
    Engine::Event<> onDisplayed;
    Engine::Event<> onDisplayFailed;
    Engine::Event<> onClicked;
    Engine::Event<> onRewardReceived;
    Engine::Event<> onHidden;

    /// With the ad unit's identifier.
    Engine::Event<const std::string&, const AdInfo&> onRevenuePaid;
};

/// Loads and shows ads, one ad unit per format.
class AdMediation : public Service {
public:
    /// Raised once, some frames after `Initialize`.
    Engine::Event<const MediationConfiguration&> onInitialized;

    AdEvents interstitial;
    AdEvents rewarded;
    AdEvents banner;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void Initialize() = 0;

    /// Blank until `onInitialized`.
    virtual MediationConfiguration Configuration() const = 0;

    /// Goes with the unit's next load.
    virtual void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                        const std::string& value) = 0;

    /// For the two full-screen formats. Showing an ad uses it up.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    /// A banner loads and reloads by itself. It may be shown or hidden before it is created.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    /// Lets an existing user review their consent.
    virtual void ShowConsentDialog(Engine::Action onCompleted) = 0;
    virtual void ShowDebugger() = 0;
};

}  // namespace Services
