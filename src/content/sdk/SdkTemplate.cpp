/*
 * Assembles the hub object that carries the managers, and hands them the back-ends and settings
 * they work with. The work sits in a build function inside the returned template, so nothing is
 * created until the template is built. Most managers share the root object, while those with a
 * canvas, or with an active state of their own, get a child. `ovConfig` is passed on as a shared
 * pointer and the other settings are copied into fields.
 */
#include "content/sdk/SdkTemplate.h"

#include "content/sdk/SdkPanels.h"
#include "content/ui/Kit.h"
#include "engine/audio/AudioSource.h"
#include "zendra/ads/AdsManager.h"
#include "zendra/ads/UtilsAds.h"
#include "zendra/analytics/ABTestingManager.h"
#include "zendra/analytics/AnalyticsManager.h"
#include "zendra/analytics/FBManager.h"
#include "zendra/analytics/FirebaseManager.h"
#include "zendra/analytics/RequestManager.h"
#include "zendra/attribution/MmpManager.h"
#include "zendra/attribution/TenjinManager.h"
#include "zendra/core/NoInternetManager.h"
#include "zendra/core/OVDataManager.h"
#include "zendra/core/OVManagerEditor.h"
#include "zendra/core/PushNotificationManager.h"
#include "zendra/i18n/I18nManager.h"
#include "zendra/i18n/I18nResourcesManager.h"
#include "zendra/settings/VibrationManager.h"
#include "zendra/sound/SoundElement.h"
#include "zendra/sound/SoundManager.h"

namespace Content {

using namespace Engine;
using namespace Orvane::Zendra;

namespace {

constexpr float BannerHeight = 190;

// The right side of an assignment runs first, so the audio source is added before the element that
// refers to it.
void BuildSoundElement(SceneObject& root) {
    root.Add<SoundElement>().audioSource = root.Add<AudioSource>();
}

void AddReporting(SceneObject& root, const SdkConfiguration& settings, const Services::ServiceSet& services) {
    root.Add<ABTestingManager>();
    root.Add<AnalyticsManager>();
    root.Add<FBManager>().social = services.social;
    root.Add<FirebaseManager>().analytics = services.analytics;

    auto& requests = root.Add<RequestManager>();
    requests.URL_PROD = settings.URL_PROD;
    requests.URL_DEV = settings.URL_DEV;

    auto& attribution = root.AddChild("TenjinManager").Add<TenjinManager>();
    attribution.attribution = services.attribution;
    attribution.API_KEY = settings.API_KEY;
    // Switches off the child alone. On the root, this would take every other manager with it,
    // which is why this one has an object of its own.
    attribution.Object().SetActive(false);
    root.Add<MmpManager>().tenjinManager = attribution;
}

void BuildAds(SceneObject& root, const SdkConfiguration& settings, const Services::ServiceSet& services) {
    // Order 920 lies above the settings (900) and the consent panel (910), so the banner strip and
    // the cover are drawn over both.
    Ui::MakeScreen(root, SdkSortOrder::Ads);
    auto& ads = root.Add<AdsManager>();
    ads.mediation = services.mediation;
    ads.headerBidding = services.headerBidding;
    ads.analytics = services.analytics;
    ads.DATA_PRIVACY_URL = settings.DATA_PRIVACY_URL;
    // With its middle 95 above the bottom edge and a height of 190, the strip reaches from 0 to
    // 190 and so rests on the edge.
    ads.iBanner = Ui::AddImage(root, "BannerStrip",
                               Ui::Row(Ui::Anchor::Bottom, BannerHeight / 2, BannerHeight), nullptr);
    ads.iInterstitial = Ui::AddBackdrop(root, "InterstitialCover");
    root.Add<UtilsAds>();
}

}  // namespace

Template SdkTemplate(const SdkConfiguration& settings, const std::shared_ptr<OVConfig>& ovConfig,
                     const Services::ServiceSet& services) {
    // Captures copies, since the caller's references may be gone by the time the template is
    // built. Of `ovConfig` just the pointer is copied, so the hub writes to the same object as the
    // game.
    const auto build = [=](SceneObject& root) {
        root.Add<OVManager>().ovConfig = ovConfig;
        root.Add<OVManagerEditor>();
        root.Add<OVDataManager>().analytics = services.analytics;
        root.Add<NoInternetManager>();
        root.Add<PushNotificationManager>();
        root.Add<VibrationManager>().haptics = services.haptics;
        root.Add<I18nManager>().i18NResourcesManager = root.Add<I18nResourcesManager>();
        root.AddChild("SoundManager").Add<SoundManager>().pfSoundElement = {"SoundElement",
                                                                            BuildSoundElement};

        AddReporting(root, settings, services);
        BuildAds(root.AddChild("AdsManager"), settings, services);
        // Dereferenced at build time: the pointer must not be null by then, and the panel is laid
        // out by the values it finds at that moment.
        BuildSettingsPanel(root.AddChild("SettingManager"), *ovConfig, services.mediation);
        BuildConsentPanel(root.AddChild("GdprManager"), settings.DATA_PRIVACY_URL);
    };
    return {"OVManager", build};
}

}  // namespace Content
