/*
 * Loads the SDK settings as shipped, then with small JSON overlays on top, some of them faulty.
 * Load writes the overlay to my.json in a temporary folder and hands over its path, so a test can
 * compare the members that the overlay names with the shipped values it leaves alone, and look for
 * that file name in the error messages.
 */
#include <gmock/gmock.h>

#include "content/sdk/SdkConfiguration.h"
#include "support/AssetsTest.h"
#include "support/TempFolder.h"

namespace Content {
namespace {

class SdkConfigurationTest : public Testing::AssetsTest {
protected:
    Testing::TempFolder folder;

    SdkConfiguration Load(std::string_view json) const {
        return LoadSdkConfiguration(folder.Write("my.json", json));
    }
};

TEST_F(SdkConfigurationTest, AsShippedNothingLeavesTheMachine) {
    const SdkConfiguration shipped = LoadSdkConfiguration();
    // The joined text is empty only if all four parts are, so one comparison covers them all.
    EXPECT_EQ(shipped.URL_PROD + shipped.URL_DEV + shipped.DATA_PRIVACY_URL + shipped.API_KEY, "");
    EXPECT_TRUE(shipped.ovConfig.SoundEffect && shipped.ovConfig.Vibration && !shipped.ovConfig.SoundMusic);
    // A full-screen ad never comes straight after a rewarded one.
    EXPECT_TRUE(shipped.ovConfig.rewardedResetDelay);
}

TEST_F(SdkConfigurationTest, AnOverlayChangesOnlyWhatItNames) {
    const SdkConfiguration loaded =
        Load(R"({"InterstitialInterval": 3, "ABSamples": ["a"], "URL_PROD": "http://h/v",
        "NotificationsAuto": [{"minutes": 5}], "services": {"consentRegion": "other", "failToLoad": true}})");
    EXPECT_EQ(loaded.ovConfig.InterstitialInterval, 3);
    EXPECT_THAT(loaded.ovConfig.ABSamples, testing::ElementsAre("a"));
    EXPECT_EQ(loaded.ovConfig.NotificationsAuto.at(0).minutes, 5);
    EXPECT_EQ(loaded.URL_PROD, "http://h/v");
    EXPECT_EQ(Load(R"({"API_KEY": "0123456789ABCDEF0123456789ABCDEF"})").API_KEY,
              "0123456789ABCDEF0123456789ABCDEF");
    EXPECT_EQ(loaded.services.consentRegion, Services::ConsentGeography::Other);
    EXPECT_TRUE(loaded.services.failToLoad);
    // The overlay names neither this member nor the next, so both are compared with a load that
    // has no overlay, and the test holds when the shipped values change. This one also shows that
    // naming some members of services leaves the others in it alone.
    EXPECT_EQ(loaded.services.country, LoadSdkConfiguration().services.country);
    EXPECT_EQ(loaded.ovConfig.AndroidRewarded, LoadSdkConfiguration().ovConfig.AndroidRewarded);
}

TEST_F(SdkConfigurationTest, AFaultNamesTheFileAndTheMember) {
    // Unknown names are refused rather than ignored, which is how a misspelt member such as
    // UseBaners comes to light. Numbers fail in two ways: 1.5 is not whole, while -1 is whole but
    // out of range. The two keys each break one half of their rule: the first has 32 characters,
    // some in lower case, and the second has only capitals and digits but is 16 long.
    const std::pair<const char*, const char*> cases[]{
        {"", "is not JSON"},
        {"[]", "must be an object"},
        {R"({"UseBaners": true})", "UseBaners: is not a known member"},
        {R"({"UseBanners": 1})", "UseBanners: must be true or false"},
        {R"({"FbAppId": null})", "FbAppId: must be a text"},
        {R"({"ABVersion": 1.5})", "ABVersion: must be a whole number"},
        {R"({"ABVersion": -1})", "ABVersion: is out of range"},
        {R"({"InterstitialInterval": 1e300})", "InterstitialInterval: is out of range"},
        {R"({"ABSamples": ["a", 2]})", "ABSamples[1]: must be a text"},
        {R"({"NotificationsAuto": [{"when": 1}]})", "NotificationsAuto[0].when: is not a known member"},
        {R"({"URL_PROD": "example.org/v"})", "URL_PROD: must be empty or an http"},
        {R"({"API_KEY": "0123456789abcdef0123456789ABCDEF"})", "API_KEY: must be empty or 32 capital"},
        {R"({"API_KEY": "0123456789ABCDEF"})", "API_KEY: must be empty or 32 capital"},
        {R"({"services": {"consentRegion": "eu"}})", "services.consentRegion: must be"},
        {R"({"services": {"deeplink": {"site_id": 7}}})", "services.deeplink.site_id: must be a text"},
    };
    for (const auto& [json, problem] : cases) {
        const std::string text = json;
        // The problem must follow the file name directly, so "my.json: ABSamples[1]: must be a
        // text" has to appear in one piece.
        EXPECT_THAT([&] { Load(text); }, testing::ThrowsMessage<Engine::AssetError>(
                                             testing::HasSubstr(std::string("my.json: ") + problem)));
    }
}

}  // namespace
}  // namespace Content
