#include "content/sdk/SdkConfiguration.h"

#include <limits>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"

namespace Content {
namespace {

using Engine::AssetError;
using Json = nlohmann::json;
using Orvane::Zendra::OVConfig;

/// A value, and where it stands for the sake of errors.
struct Source {
    const Json& json;
    const std::string& file;
    std::string path;

    Source Member(const std::string& name) const {
        return {json.at(name), file, path.empty() ? name : path + "." + name};
    }

    void Expect(bool holds, std::string_view problem) const {
        if (holds) return;
        throw path.empty() ? AssetError(file, problem) : AssetError(file, path, problem);
    }
};

void Read(const Source& source, bool& value) {
    source.Expect(source.json.is_boolean(), "must be true or false");
    value = source.json;
}

void Read(const Source& source, std::string& value) {
    source.Expect(source.json.is_string(), "must be a text");
    value = source.json;
}

template <class Number>
requires std::is_arithmetic_v<Number>
void Read(const Source& source, Number& value) {
    constexpr bool Whole = std::is_integral_v<Number>;
    source.Expect(Whole ? source.json.is_number_integer() : source.json.is_number(),
                  Whole ? "must be a whole number" : "must be a number");
    const double number = source.json;
    source.Expect(
        number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max(),
        "is out of range");
    value = static_cast<Number>(number);
}

void Read(const Source& source, Services::ConsentGeography& value) {
    using enum Services::ConsentGeography;
    source.Expect(source.json == "gdpr" || source.json == "other" || source.json == "unknown",
                  R"(must be "gdpr", "other" or "unknown")");
    value = source.json == "gdpr" ? Gdpr : source.json == "other" ? Other : Unknown;
}

void Read(const Source& source, Services::DeeplinkData& value) {
    source.Expect(source.json.is_object(), "must be an object");
    for (const auto& member : source.json.items()) Read(source.Member(member.key()), value[member.key()]);
}

void Read(const Source& source, OVConfig::Notification& value);
void Read(const Source& source, Services::LocalSettings& value);

template <class Item>
void Read(const Source& source, std::vector<Item>& value) {
    source.Expect(source.json.is_array(), "must be a list");
    value.assign(source.json.size(), {});
    for (std::size_t i = 0; i < value.size(); ++i) {
        Read({source.json[i], source.file, fmt::format("{}[{}]", source.path, i)}, value[i]);
    }
}

/// Reads the members of an object, each of which may be absent.
class Members {
public:
    explicit Members(const Source& source) : _source(source) {
        source.Expect(source.json.is_object(), "must be a JSON object");
    }

    template <class T>
    void operator()(const std::string& name, T& value) {
        _known.insert(name);
        if (_source.json.contains(name)) Read(_source.Member(name), value);
    }

    void Address(const std::string& name, std::string& value) {
        (*this)(name, value);
        if (value.empty() || value.starts_with("http://") || value.starts_with("https://")) return;
        _source.Member(name).Expect(false, "must be empty or an http or https address");
    }

    void RefuseOthers() const {
        for (const auto& member : _source.json.items()) {
            _source.Member(member.key()).Expect(_known.contains(member.key()), "unknown member");
        }
    }

private:
    const Source& _source;
    std::set<std::string> _known;
};

void Read(const Source& source, OVConfig::Notification& value) {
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

void Read(const Source& source, Services::LocalSettings& value) {
    Members read(source);
    read("country", value.country);
    read("consentRegion", value.consentRegion);
    read("revenuePerImpression", value.revenuePerImpression);
    read("neverReady", value.neverReady);
    read("failToLoad", value.failToLoad);
    read("failToDisplay", value.failToDisplay);
    read("failBids", value.failBids);
    read("failSocial", value.failSocial);
    read("deeplink", value.deeplink);
    read.RefuseOthers();
}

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

void LayOver(SdkConfiguration& configuration, const std::string& file, const std::string& text) {
    const Json json = Json::parse(text, nullptr, false);
    const Source source{json, file, ""};
    source.Expect(!json.is_discarded(), "is not JSON");

    Members read(source);
    ReadFields(read, configuration.ovConfig);
    read.Address("URL_PROD", configuration.URL_PROD);
    read.Address("URL_DEV", configuration.URL_DEV);
    read.Address("DATA_PRIVACY_URL", configuration.DATA_PRIVACY_URL);
    read("API_KEY", configuration.API_KEY);
    read("services", configuration.services);
    read.RefuseOthers();
}

}  // namespace

SdkConfiguration LoadSdkConfiguration(const std::string& overlayFile) {
    SdkConfiguration configuration;
    const auto shipped = Engine::Resources::Load<Engine::TextAsset>("OVConfigData");
    if (!shipped) throw AssetError("OVConfigData.json", "is missing from the assets");
    LayOver(configuration, shipped->file, shipped->text);

    if (!overlayFile.empty()) {
        const auto overlay = Engine::Files::Read(overlayFile);
        if (!overlay) throw AssetError(overlayFile, "cannot be read");
        LayOver(configuration, overlayFile, *overlay);
    }
    return configuration;
}

}  // namespace Content
