#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/Service.h"

namespace Services {

/// What is known of the install, by field name.
using DeeplinkData = std::map<std::string, std::string>;

/// The attribution service as seen through one API key.
class AttributionClient {
public:
    virtual ~AttributionClient() = default;

    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void Connect() = 0;
    virtual void GetDeeplink(std::function<void(const DeeplinkData&)> onAnswer) = 0;

    /// From now on it is told of every impression that the ad mediation is paid for.
    virtual void SubscribeMediationImpressions() = 0;

    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
};

/// Tells which campaign brought the player.
class Attribution : public Service {
public:
    virtual std::shared_ptr<AttributionClient> GetInstance(const std::string& apiKey) = 0;
};

}  // namespace Services
