#pragma once

#include <string_view>

#include "game/bonus/BMReward.h"
#include "game/menus/CustomEvent.h"
#include "game/menus/MenuHome.h"
#include "support/GameTest.h"

namespace Testing {

inline Orvane::MenuHome& Home() {
    return *Orvane::OVBehaviour::GAME->menuHome;
}

inline Orvane::BMReward& Offer() {
    return static_cast<Orvane::BMReward&>(*Home().bonusMenu);
}

/// The game around the home screen, played through its buttons, with the house's ads watched to the end or
/// left early.
class MetaTest : public GameTest {
protected:
    /// The active button whose object has that name, anywhere in the world.
    Engine::Button& ButtonNamed(std::string_view name);

    /// Waits until a rewarded ad is ready, so that a tap that asks for one gets it.
    void AwaitRewardedAd();

    /// Sees the full-screen ad on screen through to the end and closes it.
    void WatchAd();

    /// Leaves the rewarded ad on screen before its end.
    void SkipAd();

    /// Taps the button and sits through the interstitial that it may bring.
    void TapThrough(const Engine::Button& button);

    /// Declines the bonus offer if it is up, then taps play and sits through any interstitial.
    void PlayFromHome();

    /// How often the session has counted that menu event.
    static int Counted(Orvane::CustomEvent event);
};

}  // namespace Testing
