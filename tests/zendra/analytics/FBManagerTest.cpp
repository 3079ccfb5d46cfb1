/*
 * Checks the start of the social SDK through the journal of its local back-end: initialize, then
 * activate, with nothing after a failure and no call without an application id.
 */
#include "engine/core/Time.h"
#include "support/SdkTest.h"

namespace Orvane::Zendra {
namespace {

using testing::ElementsAre;
using FBManagerTest = Testing::SdkTest;

TEST_F(FBManagerTest, ActivatesTheAppAndFreezesTheGameWhileItIsCovered) {
    Start();
    EXPECT_THAT(journal->Calls("social"), ElementsAre("Initialize", "ActivateApp"));
    Time::SetScale(0.5f);
    for (const bool shown : {false, true}) {
        Local().social.SetGameShown(shown);
        Step();
        // Hiding the game stops time. Showing it again sets the scale to 1 and does not bring back
        // the 0.5 from before.
        EXPECT_EQ(Time::Scale(), shown ? 1 : 0);
    }
}

TEST_F(FBManagerTest, AFailedStartIsLoggedAndNotRetried) {
    configuration.services.failSocial = true;
    StartAndLoadAds();
    EXPECT_THAT(log.infos, testing::Contains("Failed to Initialize the Facebook SDK"));
    EXPECT_THAT(journal->Calls("social"), ElementsAre("Initialize"));
}

TEST_F(FBManagerTest, WithoutAnApplicationItIsNotStarted) {
    config.FbAppId.clear();
    Start();
    EXPECT_THAT(log.warnings, ElementsAre("[Zendra][CONFIG][Facebook] not init"));
    EXPECT_THAT(journal->Calls("social"), testing::IsEmpty());
}

}  // namespace
}  // namespace Orvane::Zendra
