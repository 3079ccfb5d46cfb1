/*
 * Sends launch, retention and displayed-ad milestones to the social platform. The launch and
 * retention events are decided at creation but wait in OnFBInit, since the platform may not have
 * started yet. Once the mediation is ready, StartSocialEvents polls until it has, and InitCallback
 * then raises OnFBInit and ends the polling. Displayed ads are checked against their milestone
 * lists directly, without that queue.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/monetisation/FBRoas.h"
#include "game/monetisation/ShortDate.h"
#include "zendra/core/OVDataManager.h"
#include "zendra/core/OVManager.h"

namespace Orvane {
namespace {

constexpr int LaunchesBeforeTheEvent = 20;
constexpr int RetentionDay = 1;
constexpr float FirstPollSeconds = 2;
constexpr float PollSeconds = 1;
constexpr std::string_view NoDate = "NoDate";

}  // namespace

void FBRoas::OnCreate() {
    OVBehaviour::OnCreate();
    mediation->onInitialized.Add(*this, [this](const Services::MediationConfiguration&) { OnSdkReady(); });

    // The hub counts this launch only at its start, which comes later: this is the count of the earlier ones.
    if (OVMANAGER->GetPlayerLaunchCount() == LaunchesBeforeTheEvent) {
        OnFBInit.Add(*this, [this] { LogAppEvent("20_game_launch", 1); });
    }
    QueueRetention(RetentionDay);
}

void FBRoas::QueueRetention(int day) {
    const std::string flag = fmt::format("{}{}", PLAYER_RETENTION_D, day);
    // The flag is tested first, so once the event has gone out the first day is neither read nor
    // written here again.
    if (Prefs::GetInt(flag) == 1 || !IsRetentionDay(day)) return;
    OnFBInit.Add(*this, [this, day, flag] {
        LogAppEvent(fmt::format("retention_d{}", day), 1);
        // Set only when the event is logged: if the platform never starts in this run, another
        // launch on the same day can still send it.
        Prefs::SetInt(flag, 1);
    });
}

// A first day that cannot be read counts as absent: today becomes the first day.
bool FBRoas::IsRetentionDay(int day) const {
    const std::chrono::sys_days today = TodayUtc();
    const std::string stored = Prefs::GetString(PLAYER_FIRST_DAY, NoDate);
    std::optional<std::chrono::sys_days> firstDay = ParseShortDate(stored);
    if (!firstDay) {
        if (stored != NoDate) {
            Log::Warning(fmt::format("[Zendra] The saved value {} cannot be read: today is the first day",
                                     PLAYER_FIRST_DAY));
        }
        Prefs::SetString(PLAYER_FIRST_DAY, ShortDate(today));
        firstDay = today;
    }
    // Only the exact day matches: with a first day of 03/14/2024 and `day` 1, this holds on
    // 03/15/2024 and on no other date. On the very first launch tomorrow is compared with today,
    // which gives false.
    return ShortDate(*firstDay + std::chrono::days(day)) == ShortDate(today);
}

void FBRoas::StartSocialEvents() {
    mediation->rewarded.onDisplayed.Add(*this, [this] {
        CheckMilestone(OVMANAGER->dataManager->GetRewardedsNb(), rewardedsWatchedMilestones,
                       "_rewardeds_watched");
    });
    mediation->interstitial.onDisplayed.Add(*this, [this] {
        CheckMilestone(OVMANAGER->dataManager->GetInterstitialsNb(), interstitialsWatchedMilestones,
                       "_interstitials_watched");
    });
    CallEvery("InitCallback", FirstPollSeconds, PollSeconds, [this] { InitCallback(); });
}

// The counts only grow, so each milestone is met once.
void FBRoas::CheckMilestone(int count, const std::vector<int>& milestones, std::string_view ending) {
    if (std::ranges::find(milestones, count) != milestones.end())
        LogAppEvent(fmt::format("{}{}", count, ending), 1);
}

void FBRoas::InitCallback() {
    // Returning here leaves the repeating call in place, so the next poll tries again.
    if (!social->IsInitialized()) return;
    OnFBInit.Raise();
    CancelCalls("InitCallback");
}

}  // namespace Orvane
