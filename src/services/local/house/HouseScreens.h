#pragma once

#include <functional>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "services/local/AdUnit.h"
#include "services/local/house/Creative.h"

/// What the local mediation puts on the screen. Each screen is a persistent root above the game's canvases,
/// and runs in real time, since the game is frozen under an ad.
namespace Services::House {

/// Is given each object whose text is a translation key. When empty, the texts stay in English.
using Localizer = std::function<void(Engine::SceneObject&)>;

/// The names of the buttons' objects.
namespace ButtonName {
/// Active once a full-screen ad can be closed with nothing lost.
inline constexpr std::string_view Close = "HouseAdClose";
/// Leaves a rewarded ad early, without its reward.
inline constexpr std::string_view Skip = "HouseAdSkip";
inline constexpr std::string_view Like = "HouseAdLike";
inline constexpr std::string_view Banner = "HouseBanner";
inline constexpr std::string_view Accept = "ConsentAccept";
inline constexpr std::string_view Refuse = "ConsentRefuse";
inline constexpr std::string_view CloseDebugger = "DebuggerClose";
}  // namespace ButtonName

inline constexpr float InterstitialSeconds = 1;
inline constexpr float RewardedSeconds = 3;

struct FullScreenAd {
    bool rewarded = false;
    Engine::Action onClicked;
    Engine::Action onRewardEarned;

    /// Runs at most once. Whoever opened the shield destroys it.
    Engine::Action onClosed;
};

/// An unseen screen that takes every touch.
Engine::SceneObject& OpenTouchShield();
void FillWithAd(Engine::SceneObject& shield, const Creative& creative, const Localizer& localize,
                const FullScreenAd& ad);

Engine::SceneObject& OpenBanner(const Creative& creative, const Localizer& localize,
                                Engine::Action onClicked);

/// These two destroy themselves when the player is done. `units` must outlive the debugger.
Engine::SceneObject& OpenConsentDialog(const Localizer& localize, std::function<void(bool consent)> onAnswer);
Engine::SceneObject& OpenDebugger(const AdUnits& units, const MediationConfiguration& configuration);

}  // namespace Services::House
