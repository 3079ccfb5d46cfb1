/*
 * Checks how request addresses are built and how answers come back. A callback gets the body, or
 * an empty optional on failure, while the world is being stepped. The loopback server shows what
 * was really sent.
 */
#include "engine/platform/AppInfo.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Prefs.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"
#include "support/SdkTest.h"
#include "zendra/analytics/RequestManager.h"

namespace Orvane::Zendra {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class RequestManagerTest : public Testing::SdkTest {
protected:
    std::vector<std::string> answers;
    // Records a failure as "none", so order and outcome can be compared in one list.
    const RequestManager::OnComplete keep = [this](const auto& answer) {
        answers.push_back(answer.value_or("none"));
    };

    static RequestManager& Client() { return *Hub().requestManager; }

    // Steps a frame before each look, because callbacks run from the world's frames and waiting
    // alone would deliver nothing.
    bool AnswersReach(std::size_t count) {
        return Testing::Eventually([&] {
            Step();
            return answers.size() >= count;
        });
    }
};

TEST_F(RequestManagerTest, TheQueryEscapesItsOwnValuesOnly) {
    configuration.URL_PROD = "http://127.0.0.1:1/v";
    configuration.URL_DEV = "http://127.0.0.1:2/v";
    config.gameOvId = "a&b=c";
    AppInfo::Current().version = "1.0 beta";
    DeviceInfo::Current().uniqueIdentifier = "key";
    DeviceInfo::Current().advertisingId = "id#1";
    Start();
    // The caller's part arrives already escaped and is appended as it is. Escaping it again would
    // turn %20 into %2520.
    Step();
    EXPECT_EQ(Client().GetUrl("ads", "&x=a%20b"),
              "http://127.0.0.1:1/v6/ads?&game_key=a%26b%3Dc&game_version=1.0%20beta&game_ab_testing="
              "&device_platform=2&device_key=key&device_advertising_id=id%231&x=a%20b");

    Client().DEV_MODE = true;
    EXPECT_EQ(Client().GetUrlEmpty("ads"), "http://127.0.0.1:2/v6/ads");
    // The static form goes by its argument, not by the client's DEV_MODE.
    EXPECT_EQ(RequestManager::GetUrlEmptyStatic("ads", true), "http://127.0.0.1:1/v6/ads");
}

TEST_F(RequestManagerTest, AnEmptyAdvertisingIdKeepsTheStoredOne) {
    Prefs::SetString("ADVERTISING_ID1", "kept");
    StartAndLoadAds();
    EXPECT_EQ(Client().GetAdvertisingId(), "kept");
}

TEST_F(RequestManagerTest, AnAnswerIsHandedOnAndAnErrorIsLoggedWithoutARetry) {
    Testing::LoopbackServer server;
    AppInfo::Current().isTestBuild = true;
    config.activeLogs = ZDRequests;
    Start();
    Client().SendGet(server.Url("/a"), keep);
    ASSERT_TRUE(AnswersReach(1));
    server.AnswerWith(500, "broken");
    Client().SendPost(server.Url("/b"), "{}", keep);
    // The request is logged as it is sent, before any answer.
    EXPECT_EQ(log.infos.back(), "[Zendra - Request][POST] " + server.Url("/b") + " = {}");
    ASSERT_TRUE(AnswersReach(2));

    EXPECT_THAT(answers, ElementsAre("ok", "none"));
    EXPECT_THAT(log.infos.back(), StartsWith("[Zendra - Request][WebRequest][ERROR] " + server.Url("/b ")));
    // Leaves time for a retry, which would show up as a third request.
    RunFor(5);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(RequestManagerTest, WithoutAnAddressRequestsFailUnsentOnePerFrame) {
    Start();
    for (int i = 0; i < 3; ++i) Client().SendGet(Client().GetUrl("ads"), keep);
    // Three failures are queued at once, yet after frame n exactly n have been handed back.
    for (std::size_t frame = 1; frame <= 3; ++frame) {
        Step();
        EXPECT_EQ(answers, std::vector<std::string>(frame, "none"));
    }
}

}  // namespace
}  // namespace Orvane::Zendra
