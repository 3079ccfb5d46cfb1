/*
 * Fills a configuration from JSON in one or two passes: first the resource, then the overlay file
 * if one is named. `Members` walks an object by name and hands each member it finds to the `Read`
 * overload for the type of the field, which may in turn open a nested object or a list. An absent
 * member leaves its field as it was, so the second pass changes just what the overlay mentions.
 * The names asked for are remembered on the way, and whatever else the object holds is refused at
 * the end.
 */
#include "content/sdk/SdkConfiguration.h"

#include <algorithm>
#include <concepts>
#include <set>
#include <utility>

#include "content/assets/JsonField.h"
#include "engine/platform/Files.h"

namespace Content {
namespace {

using Engine::AssetError;
using Orvane::Zendra::OVConfig;

constexpr std::size_t ApiKeyLength = 32;

void Read(const JsonField& source, bool& value) {
    value = source.Bool();
}

void Read(const JsonField& source, std::string& value) {
    value = source.Text();
}

// `bool` is integral too, but it goes to the plain overload above, which C++ prefers to a template
// on an equal match.
template <std::integral Whole>
void Read(const JsonField& source, Whole& value) {
    // Checked before the cast, which would wrap without a word: 300 read into an unsigned 8-bit
    // field would become 44.
    source.Expect(std::in_range<Whole>(source.Int()), "is out of range");
    value = static_cast<Whole>(source.Int());
}

void Read(const JsonField& source, float& value) {
    value = source.Float();
}

void Read(const JsonField& source, double& value) {
    value = source.Number();
}

void Read(const JsonField& source, Services::ConsentGeography& value) {
    using enum Services::ConsentGeography;
    const std::string name = source.Text();
    source.Expect(name == "gdpr" || name == "other" || name == "unknown",
                  R"(must be "gdpr", "other" or "unknown")");
    // The check above leaves "unknown" as the one name that can reach the last branch.
    value = name == "gdpr" ? Gdpr : name == "other" ? Other : Unknown;
}

// The names are data here, so none is refused. Entries are set one by one: an overlay can add a
// key or replace its text, but cannot take away a key that the resource has set.
void Read(const JsonField& source, Services::DeeplinkData& value) {
    for (const std::string& name : source.MemberNames()) value[name] = source[name].Text();
}

// Declared ahead of the templates below, which call `Read` on these types: a function in an
// unnamed namespace is found from a template only if it was declared before it.
void Read(const JsonField& source, OVConfig::Notification& value);
void Read(const JsonField& source, Services::LocalSettings& value);

template <class Item>
void Read(const JsonField& source, std::vector<Item>& value) {
    // A list is replaced, not merged: three items in the resource and one in the overlay leave
    // one. Each item also starts from its defaults, so a member left out of it does not come from
    // the item that it replaces.
    value.clear();
    for (const JsonField& item : source.Items()) Read(item, value.emplace_back());
}

/// Reads the members of an object, each of which may be absent.
class Members {
public:
    explicit Members(const JsonField& source) : _source(source) {}

    template <class T>
    void operator()(const std::string& name, T& value) {
        // Recorded whether or not the member is present. A surplus name does no harm, because
        // `RefuseOthers` goes through the names that the object really has.
        _known.insert(name);
        if (const auto member = _source.Find(name)) Read(*member, value);
    }

    void Address(const std::string& name, std::string& value) {
        (*this)(name, value);
        // Tests the field, not the member. If the member is absent, the field is still empty or
        // holds an address that passed here in the pass before, so the failure below concerns a
        // member that is present.
        if (value.empty() || value.starts_with("http://") || value.starts_with("https://")) return;
        _source[name].Fail("must be empty or an http or https address");
    }

    /// The attribution service's key is the same for every device of a game: 32 capitals and digits.
    void ApiKey(const std::string& name, std::string& value) {
        (*this)(name, value);
        const auto isKeyCharacter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
        // Lower-case letters are refused, so 32 characters with a single "a" among them fail. As
        // with an address, a key kept from the earlier pass has already passed.
        if (value.empty() || (value.size() == ApiKeyLength && std::ranges::all_of(value, isKeyCharacter))) {
            return;
        }
        _source[name].Fail("must be empty or 32 capital letters and digits");
    }

    // Call this after the last read, or names not yet asked for are refused. Names must match
    // exactly: "vibration" for "Vibration" stops the load instead of being quietly ignored.
    void RefuseOthers() const {
        for (const std::string& name : _source.MemberNames()) {
            _source[name].Expect(_known.contains(name), "is not a known member");
        }
    }

private:
    // A reference, so the field must outlive this object. The functions here keep their `Members`
    // local and take the field from their caller.
    const JsonField& _source;
    std::set<std::string> _known;
};

void Read(const JsonField& source, OVConfig::Notification& value) {
    Members read(source);
    read("key", value.key);
    read("title", value.title);
    read("message", value.message);
    read("minutes", value.minutes);
    read("repeats", value.repeats);
    read("optionAlert", value.optionAlert);
    read("optionSound", value.optionSound);
    read("optionBadge", value.optionBadge);
    read("numberBadge", value.numberBadge);
    read.RefuseOthers();
}

// Reads into the settings as they stand, so an overlay of {"services": {"country": "FR"}} changes
// the country and keeps the other services settings.
void Read(const JsonField& source, Services::LocalSettings& value) {
    Members read(source);
    read("country", value.country);
    read("consentRegion", value.consentRegion);
    read("revenuePerImpression", value.revenuePerImpression);
    read("neverReady", value.neverReady);
    read("failToLoad", value.failToLoad);
    read("failToDisplay", value.failToDisplay);
    read("failBids", value.failBids);
    read("failSocial", value.failSocial);
    read("failSurfaceSession", value.failSurfaceSession);
    read("failSurfaceUnits", value.failSurfaceUnits);
    read("failPlacementAds", value.failPlacementAds);
    read("placementRevenue", value.placementRevenue);
    read("deeplink", value.deeplink);
    read.RefuseOthers();
}

// Takes the caller's `Members` because these names share one object with the four settings and
// "services". It must leave `RefuseOthers` to the caller: called here, it would refuse "URL_PROD".
void ReadFields(Members& read, OVConfig& config) {
    read("gameOvId", config.gameOvId);
    read("Vibration", config.Vibration);
    read("VibrationDebugLog", config.VibrationDebugLog);
    read("SoundEffect", config.SoundEffect);
    read("SoundMusic", config.SoundMusic);
    read("NotifAuthorizationAlert", config.NotifAuthorizationAlert);
    read("NotifAuthorizationBadge", config.NotifAuthorizationBadge);
    read("NotifAuthorizationSound", config.NotifAuthorizationSound);
    read("NotificationsAuto", config.NotificationsAuto);
    read("ABVersion", config.ABVersion);
    read("ABForcedSample", config.ABForcedSample);
    read("ABSamples", config.ABSamples);
    read("ABDebugLog", config.ABDebugLog);
    read("UseBanners", config.UseBanners);
    read("UseBannersInEditor", config.UseBannersInEditor);
    read("TransparentBannerBackground", config.TransparentBannerBackground);
    read("InterstitialInterval", config.InterstitialInterval);
    read("rewardedResetDelay", config.rewardedResetDelay);
    read("activeLogs", config.activeLogs);
    read("Name", config.Name);
    read("FbAppId", config.FbAppId);
    read("FbClientToken", config.FbClientToken);
    read("appleId", config.appleId);
    read("MmpTenjin", config.MmpTenjin);
    read("AdMobAndroidAppId", config.AdMobAndroidAppId);
    read("AdMobIosAppId", config.AdMobIosAppId);
    read("IosInterstitial", config.IosInterstitial);
    read("IosRewarded", config.IosRewarded);
    read("IosBanner", config.IosBanner);
    read("AndroidInterstitial", config.AndroidInterstitial);
    read("AndroidRewarded", config.AndroidRewarded);
    read("AndroidBanner", config.AndroidBanner);
    read("AmazonIosAppID", config.AmazonIosAppID);
    read("AmazonIosInterstitial", config.AmazonIosInterstitial);
    read("AmazonIosRewarded", config.AmazonIosRewarded);
    read("AmazonIosBanner", config.AmazonIosBanner);
    read("AmazonAndroidAppID", config.AmazonAndroidAppID);
    read("AmazonAndroidInterstitial", config.AmazonAndroidInterstitial);
    read("AmazonAndroidRewarded", config.AmazonAndroidRewarded);
    read("AmazonAndroidBanner", config.AmazonAndroidBanner);
}

void LayOver(SdkConfiguration& configuration, const JsonField& source) {
    Members read(source);
    ReadFields(read, configuration.ovConfig);
    read.Address("URL_PROD", configuration.URL_PROD);
    read.Address("URL_DEV", configuration.URL_DEV);
    read.Address("DATA_PRIVACY_URL", configuration.DATA_PRIVACY_URL);
    read.ApiKey("API_KEY", configuration.API_KEY);
    read("services", configuration.services);
    read.RefuseOthers();
}

}  // namespace

SdkConfiguration LoadSdkConfiguration(const std::string& overlayFile) {
    SdkConfiguration configuration;
    LayOver(configuration, JsonField::Load("OVConfigData"));

    if (!overlayFile.empty()) {
        const auto overlay = Engine::Files::Read(overlayFile);
        // An overlay that was asked for but cannot be read is an error; going on with the resource
        // alone would hide a mistyped path.
        if (!overlay) throw AssetError(overlayFile, "cannot be read");
        LayOver(configuration, JsonField({.text = *overlay, .file = overlayFile}));
    }
    return configuration;
}

}  // namespace Content
