/*
 * Builds the game API's addresses, sends requests and hands the answers to their completions.
 * SendPost and SendGet pass each request to Remember, which keeps it if someone waits for the
 * answer; OnUpdate then polls the kept ones. A request without a usable address takes the same
 * path as one that is already done, so the caller still hears back.
 */
#include "zendra/analytics/RequestManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DeviceInfo.h"
#include "zendra/analytics/ABTestingManager.h"
#include "zendra/core/OVConfig.h"
#include "zendra/core/OVDataManager.h"
#include "zendra/core/OVManager.h"

namespace Orvane::Zendra {
namespace {

/// False for a path behind a base address that is not set.
bool HasHost(const std::string& uri) {
    // With an empty base, GetUrlEmpty gives "6/analytics/session", which has no scheme and is
    // refused here.
    return uri.starts_with("http://") || uri.starts_with("https://");
}

WebRequestPtr Unsent(const std::string& uri) {
    // Being done from the start, it is completed by a later OnUpdate and not inside the Send call.
    return std::make_shared<WebRequest>(WebRequest{.url = uri, .isDone = true, .error = "no address is set"});
}

}  // namespace

void RequestManager::OnCreate() {
    OVMANAGER->requestManager = this;
}

void RequestManager::OnStart() {
    DeviceInfo::RequestAdvertisingId(*this, [](const std::string& id) {
        // An empty id does not overwrite the one saved earlier.
        if (!id.empty()) Saved().SetAdvertisingId(id);
    });
}

void RequestManager::OnUpdate() {
    // The earliest sent of the finished requests is taken, so a slow one does not hold up those
    // behind it.
    const auto done =
        std::ranges::find_if(_requests, [](const Pending& sent) { return sent.request->isDone; });
    if (done == _requests.end()) return;

    // Forgotten first: the completion may send another request, or throw.
    const auto [request, action] = std::move(*done);
    _requests.erase(done);
    if (request->Failed()) {
        action(std::nullopt);
        DebugLog(fmt::format("[WebRequest][ERROR] {} {}", request->url, request->error));
    } else {
        action(request->text);
    }
}

std::string RequestManager::GetDeviceKey() const {
    return OVConfig::deviceKey();
}

std::string RequestManager::GetAdvertisingId() const {
    return Saved().GetAdvertisingId();
}

std::string RequestManager::GetGameKey() const {
    return Config().gameOvId;
}

std::string RequestManager::GetGameVersion() const {
    return AppInfo::Current().version;
}

std::string RequestManager::GetGameAbTesting() const {
    return OVMANAGER->abTestingManager->GetPlayerSample();
}

std::string RequestManager::GetUrlEmptyStatic(std::string_view path, bool prod) {
    const RequestManager& client = *OVMANAGER->requestManager;
    // The version follows the base directly: a base ending in "/v" and the path
    // "analytics/session" give "/v6/analytics/session".
    return fmt::format("{}{}/{}", client.DEV_MODE && !prod ? client.URL_DEV : client.URL_PROD, VERSION, path);
}

std::string RequestManager::GetUrl(std::string_view path, std::string_view gets) const {
    // The parameters are encoded, but `gets` is appended raw, so it must bring its own leading &
    // and encoded values, as in "&level=3".
    return fmt::format(
        "{}?&game_key={}&game_version={}&game_ab_testing={}&device_platform={}&device_key={}"
        "&device_advertising_id={}{}",
        GetUrlEmpty(path), PercentEncode(GetGameKey()), PercentEncode(GetGameVersion()),
        PercentEncode(GetGameAbTesting()), GetDevicePlatform(), PercentEncode(GetDeviceKey()),
        PercentEncode(GetAdvertisingId()), gets);
}

void RequestManager::SendPost(const std::string& uri, const std::string& data, OnComplete action) {
    Remember(HasHost(uri) ? WebRequest::Post(uri, data, "application/json") : Unsent(uri), std::move(action));
    // Logged even when the address had no host and nothing went out.
    DebugLog(fmt::format("[POST] {} = {}", uri, data));
}

void RequestManager::SendGet(const std::string& uri, OnComplete action) {
    Remember(HasHost(uri) ? WebRequest::Get(uri) : Unsent(uri), std::move(action));
    DebugLog(fmt::format("[GET] {}", uri));
}

void RequestManager::Remember(WebRequestPtr request, OnComplete action) {
    // Calling an empty std::function throws, so OnUpdate relies on every kept request having an
    // action.
    if (action) _requests.push_back({std::move(request), std::move(action)});
}

void RequestManager::DebugLog(std::string_view message) const {
    if (Config().Logs(ZDRequests)) Log::Info(fmt::format("[Zendra - Request]{}", message));
}

}  // namespace Orvane::Zendra
