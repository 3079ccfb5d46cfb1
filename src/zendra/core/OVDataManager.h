#pragma once

#include <span>
#include <string>
#include <string_view>

#include "services/Analytics.h"
#include "zendra/core/BaseManager.h"
#include "zendra/core/PooledRevenues.h"

namespace Orvane::Zendra {

/// The SDK's own saved values, none of them cached, and the milestone events that its counters send.
class OVDataManager final : public BaseManager {
public:
    Ref<Services::Analytics> analytics;

    int GetPlayerLaunchCount() const;
    void SetPlayerLaunchCount(int amount);
    void IncrementPlayerLaunchCount();

    int GetPlayerGameCount() const;
    void SetPlayerGameCount(int amount);
    void IncrementPlayerGameCount();

    // The player's switches, all on until changed.
    bool GetVibration() const;
    void SetVibration(bool enable);
    void ToggleVibration() { SetVibration(!GetVibration()); }

    bool GetSoundEffect() const;
    void SetSoundEffect(bool enable);
    void ToggleSoundEffect() { SetSoundEffect(!GetSoundEffect()); }

    bool GetSoundMusic() const;
    void SetSoundMusic(bool enable);
    void ToggleSoundMusic() { SetSoundMusic(!GetSoundMusic()); }

    bool GetAdsShow() const;

    std::string GetLanguage() const;
    void SetLanguage(std::string_view lang);
    bool HasLanguage() const;

    std::string GetPlayerSample() const;
    void SetPlayerSample(std::string_view sample);
    bool HasPlayerSample() const;
    void DeletePlayerSample();

    std::string GetAdvertisingId() const;
    void SetAdvertisingId(std::string_view id);

    PooledRevenues GetTovrinRevenue() const;
    void SetTovrinRevenue(const PooledRevenues& dict);

    bool GetGdprAds() const;
    void SetGdprAds(bool consent);
    bool GetGdprAnalytics() const;
    void SetGdprAnalytics(bool consent);
    bool GetIosConsentFlowShown() const;
    void SetIosConsentFlowShown();

    /// Seconds since the Unix epoch, and since the first run.
    int GetTimestamp() const;
    int GetDiffTimestamp() const;

    // A count or a won level that equals a milestone sends its event, once per installation.
    int GetInterstitialsNb() const;
    void IncrementInterstitialsNb();
    int GetRewardedsNb() const;
    void IncrementRewardedsNb();
    void IncrementLevelPlayed(int level, bool win);

    bool IsMmpEventSent(std::string_view name) const;
    void SetMmpEventSent(std::string_view name, bool value);

    int InitOrder() const override { return SdkOrder::Early; }

private:
    void OnCreate() override;
    void CheckMmpEvent(int value, std::span<const int> milestones, std::string_view endString);
};

}  // namespace Orvane::Zendra
