#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "services/Service.h"

namespace Services {

/// In density-independent pixels.
struct AdSize {
    int width = 0;
    int height = 0;
};

/// One request for a bid. It raises one of its two events, unless it was dropped or stopped first.
class BidRequest {
public:
    /// With the response text.
    Engine::Event<const std::string&> onSuccess;

    /// With the error text.
    Engine::Event<const std::string&> onFailure;

    virtual ~BidRequest() = default;

    virtual void Load() = 0;

    /// Stops the request for good.
    virtual void DestroyFetchManager() = 0;
};

/// Bids for an impression ahead of the mediation's own auction.
class HeaderBidding : public Service {
public:
    virtual void Initialize(const std::string& appId) = 0;
    virtual void DeclareMediationNetwork() = 0;
    virtual void UseGeolocation(bool use) = 0;

    virtual std::shared_ptr<BidRequest> CreateVideoRequest(AdSize size, const std::string& slotId) = 0;
    virtual std::shared_ptr<BidRequest> CreateBannerRequest(AdSize size, const std::string& slotId) = 0;
};

}  // namespace Services
