/*
 * Carries out the steps that the tests of the menus share: finding a button by name, seeing an ad
 * through or leaving it, and starting a level from home. The ad helpers check the ads manager's
 * state before and after their taps. Their ASSERT checks return from the helper alone, so a test
 * that calls one runs on after a failure.
 */
#include "game/meta/MetaTest.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "services/local/house/HouseScreens.h"
#include "zendra/ads/AdsManager.h"
#include "zendra/analytics/AnalyticsManager.h"
#include "zendra/core/OVManager.h"

namespace Testing {

using namespace Engine;
using namespace Orvane;

namespace {

Zendra::AdsManager& Ads() {
    return *Zendra::OVManager::instance->adsManager;
}

}  // namespace

Button& MetaTest::ButtonNamed(std::string_view name) {
    for (Button* button : app->World().FindAll<Button>()) {
        if (button->Object().name == name) return *button;
    }
    // Throws because a reference cannot stand for a missing button, and the message names the one
    // sought.
    throw std::out_of_range("no active button is named " + std::string(name));
}

void MetaTest::AwaitRewardedAd() {
    ASSERT_TRUE(RunUntil([] { return Ads().IsRewardedAdReady(); }));
}

void MetaTest::WatchAd() {
    ASSERT_TRUE(Ads().IsInterstitialOrRewardedVisible());
    // Runs a tenth of a second past the ad's length before looking for the close button.
    RunFor(Services::House::RewardedSeconds + 0.1f);
    Tap(ButtonNamed(Services::House::ButtonName::Close));
    ASSERT_FALSE(Ads().IsInterstitialOrRewardedVisible());
}

void MetaTest::SkipAd() {
    ASSERT_TRUE(Ads().rewardedVisible);
    Tap(ButtonNamed(Services::House::ButtonName::Skip));
    ASSERT_FALSE(Ads().IsInterstitialOrRewardedVisible());
}

void MetaTest::TapThrough(const Button& button) {
    Tap(button);
    if (Ads().interstitialVisible) WatchAd();
}

void MetaTest::PlayFromHome() {
    // The offer hides the play button, so it has to be declined first.
    if (Offer().Object().IsActive()) Tap(*Offer().bNoThanks);
    TapThrough(*Home().bPlay);
    ASSERT_TRUE(TheGame().IsPlaying());
}

int MetaTest::Counted(CustomEvent event) {
    const auto& events = Zendra::OVManager::instance->analyticsManager->GetSession().events;
    const std::string key = "custom_event_" + std::to_string(static_cast<int>(event));
    // An event that has not been counted has no entry, which reads as 0.
    const auto counted = std::ranges::find(events, key, &std::pair<std::string, int>::first);
    return counted == events.end() ? 0 : counted->second;
}

}  // namespace Testing
