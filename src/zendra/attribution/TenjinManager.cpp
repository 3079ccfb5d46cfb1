/*
 * Connects to the Tenjin attribution service and keeps its answer in tenjinData. Init creates the
 * instance once, and until then events and consent are dropped, not queued. The deeplink callback
 * fills the record later. The two bucket functions stand apart: they turn ad counts into numbers
 * whose bits do not overlap.
 */
#include "zendra/attribution/TenjinManager.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string_view>

#include "zendra/analytics/RequestManager.h"
#include "zendra/core/OVManager.h"

namespace Orvane::Zendra {
namespace {

// An interstitials bucket runs from 0 to 7 and fills three bits, which this shift leaves free.
constexpr int RewardedsBucketShift = 3;

/// How many of the buckets' first counts have been reached.
int BucketOf(int count, std::initializer_list<int> firstCounts) {
    // The first counts must ascend. The search stops at the first one above `count`, so its
    // position is the number reached: 5 among 1, 5, 10 gives 2.
    return static_cast<int>(std::ranges::upper_bound(firstCounts, count) - firstCounts.begin());
}

void Read(const Services::DeeplinkData& data, const char* key, std::optional<std::string>& field) {
    // A missing key leaves the field as it was, so a later answer does not erase an earlier value.
    if (const auto found = data.find(key); found != data.end()) field = found->second;
}

void Read(const Services::DeeplinkData& data, const char* key, bool& field) {
    const auto found = data.find(key);
    if (found == data.end()) return;
    // The parameter is unsigned because std::tolower is undefined for negative char values.
    const auto lowered = [](unsigned char letter) { return std::tolower(letter); };
    // Case is ignored, so "True" counts as true; other texts, "1" among them, give false.
    field = std::ranges::equal(found->second, std::string_view("true"), {}, lowered);
}

}  // namespace

void TenjinManager::Init() {
    // Both MmpManager::Init and every resume come here, but only the first call may connect.
    if (_instance) return;
    _instance = attribution->GetInstance(API_KEY);
    _instance->SetCustomerUserId(OVMANAGER->requestManager->GetDeviceKey());
    _instance->Connect();
    // The answer may come later, so the callback tests `self` before using the manager.
    _instance->GetDeeplink([self = Ref<TenjinManager>(this)](const Services::DeeplinkData& data) {
        if (self) self->DeferredDeeplinkCallback(data);
    });
    _instance->SubscribeMediationImpressions();
}

void TenjinManager::OnPause(bool paused) {
    if (!paused) Init();
}

void TenjinManager::SendEvent(const std::string& eventName) {
    if (_instance) _instance->SendEvent(eventName);
}

void TenjinManager::SetConsent(bool consent) {
    if (!_instance) return;
    if (consent) {
        _instance->OptIn();
    } else {
        _instance->OptOut();
    }
}

void TenjinManager::DeferredDeeplinkCallback(const Services::DeeplinkData& data) {
    // Changed in place, because open sessions point to this same record.
    TenjinData& record = *tenjinData;
    record.is_init = true;
    Read(data, "advertising_id", record.advertising_id);
    Read(data, "ad_network", record.ad_network);
    Read(data, "campaign_id", record.campaign_id);
    Read(data, "campaign_name", record.campaign_name);
    Read(data, "site_id", record.site_id);
    Read(data, "referrer", record.referrer);
    Read(data, "deferred_deeplink_url", record.deferred_deeplink_url);
    Read(data, "clicked_tenjin_link", record.clicked_tenjin_link);
    Read(data, "is_first_session", record.is_first_session);
}

int TenjinManager::InterstitialsBucket(int count) {
    // 12 has reached 1, 5 and 10, which gives 3.
    return BucketOf(count, {1, 5, 10, 15, 20, 25, 50});
}

int TenjinManager::RewardedsBucket(int count) {
    // 4 has reached 1, 2 and 3, which gives 3, shifted to 24. The highest result is 56, so adding
    // an interstitials bucket stays within 0 to 63.
    return BucketOf(count, {1, 2, 3, 5, 10, 15, 20}) << RewardedsBucketShift;
}

}  // namespace Orvane::Zendra
