#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/WebRequest.h"
#include "zendra/core/BaseManager.h"

namespace Orvane::Zendra {

/// The client of the game API. Nothing is retried, and at most one request completes per frame.
class RequestManager final : public BaseManager {
public:
    /// Is given the body of the answer, or none after a network or HTTP error.
    using OnComplete = std::function<void(const std::optional<std::string>& answer)>;

    static constexpr int VERSION = 6;

    /// Settings: base addresses that end in "/v". While the one in use is empty, nothing is sent.
    std::string URL_PROD;
    std::string URL_DEV;
    bool DEV_MODE = false;

    std::string GetDeviceKey() const;
    std::string GetAdvertisingId() const;
    std::string GetDeviceAdvertisingId() const { return GetAdvertisingId(); }
    int GetDevicePlatform() const { return AndroidPlatform; }
    int GetPlatform() const { return AndroidPlatform; }
    std::string GetGameKey() const;
    std::string GetGameVersion() const;
    std::string GetGameAbTesting() const;

    /// An address without a query; `prod` overrules `DEV_MODE`.
    static std::string GetUrlEmptyStatic(std::string_view path, bool prod);
    std::string GetUrlEmpty(std::string_view path) const { return GetUrlEmptyStatic(path, false); }

    /// An address whose query identifies the game and the device, followed by `gets` as it stands.
    std::string GetUrl(std::string_view path, std::string_view gets = "") const;

    /// `data` is JSON. Without an `action` the request is forgotten at once.
    void SendPost(const std::string& uri, const std::string& data, OnComplete action = {});
    void SendGet(const std::string& uri, OnComplete action = {});

    /// Logs under `ZDRequests`.
    void DebugLog(std::string_view message) const;

    int InitOrder() const override { return SdkOrder::Early; }

private:
    static constexpr int AndroidPlatform = 2;

    struct Pending {
        WebRequestPtr request;
        OnComplete action;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Remember(WebRequestPtr request, OnComplete action);

    /// In the order sent.
    std::vector<Pending> _requests;
};

}  // namespace Orvane::Zendra
