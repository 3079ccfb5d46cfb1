#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Zendra {

/// Flags.
enum OVLogCategories : unsigned { ZDResourceLoad = 1, ZDRequests = 2, ApplovinMax = 4 };

/// The SDK's configuration asset. An empty identifier switches off what it names.
class OVConfig {
public:
    static constexpr std::string_view VERSION = "2.3.0";

    /// A local notification to schedule.
    struct Notification {
        std::string key;
        std::string title;
        std::string message;
        int minutes = 0;
        bool repeats = false;
        bool optionAlert = true;
        bool optionSound = true;
        bool optionBadge = true;
        int numberBadge = 0;
    };

    /// The publisher's information on a game, for the editor's tools.
    struct InfosData;
    struct DataData;

    /// The key sent with every request to the game API.
    std::string gameOvId;

    // What the player may switch on at all.
    bool Vibration = false;
    bool VibrationDebugLog = false;
    bool SoundEffect = false;
    bool SoundMusic = false;

    bool NotifAuthorizationAlert = true;
    bool NotifAuthorizationBadge = true;
    bool NotifAuthorizationSound = true;
    std::vector<Notification> NotificationsAuto;

    unsigned ABVersion = 1;
    std::string ABForcedSample;  ///< Honoured by test builds only.
    std::vector<std::string> ABSamples;
    bool ABDebugLog = true;

    bool UseBanners = true;
    bool UseBannersInEditor = true;
    bool TransparentBannerBackground = false;
    float InterstitialInterval = 20;  ///< Seconds of real time.
    bool rewardedResetDelay = false;  ///< Whether a rewarded ad restarts that interval.

    /// `OVLogCategories`; a store build clears them.
    unsigned activeLogs = 0;

    std::string Name;
    std::string FbAppId;
    std::string FbClientToken;
    std::string appleId;
    bool MmpTenjin = true;
    std::string AdMobAndroidAppId;
    std::string AdMobIosAppId;

    // The mediation's ad units.
    std::string IosInterstitial;
    std::string IosRewarded;
    std::string IosBanner;
    std::string AndroidInterstitial;
    std::string AndroidRewarded;
    std::string AndroidBanner;

    // The header bidder's application and slots.
    std::string AmazonIosAppID;
    std::string AmazonIosInterstitial;
    std::string AmazonIosRewarded;
    std::string AmazonIosBanner;
    std::string AmazonAndroidAppID;
    std::string AmazonAndroidInterstitial;
    std::string AmazonAndroidRewarded;
    std::string AmazonAndroidBanner;

    /// The resource "OVConfigData", or null.
    static std::shared_ptr<const OVConfig> Create();

    /// The device's unique identifier.
    static std::string deviceKey();

    /// The application's identifier.
    static std::string GetAndroidId();

    static void LogWarning(std::string_view msg);

    bool Logs(OVLogCategories category) const { return (activeLogs & category) != 0; }
};

}  // namespace Orvane::Zendra
