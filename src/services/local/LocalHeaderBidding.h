#pragma once

#include "services/HeaderBidding.h"
#include "services/local/LocalContext.h"

namespace Services {

/// Bids for the house on every request, unless it was not initialised or is set to fail.
class LocalHeaderBidding final : public HeaderBidding {
public:
    explicit LocalHeaderBidding(LocalContext& context) : _context(context) {}

    void Initialize(const std::string& appId) override;
    void DeclareMediationNetwork() override;
    void UseGeolocation(bool use) override;

    std::shared_ptr<BidRequest> CreateVideoRequest(AdSize size, const std::string& slotId) override;
    std::shared_ptr<BidRequest> CreateBannerRequest(AdSize size, const std::string& slotId) override;

private:
    class Request;

    std::shared_ptr<BidRequest> Create(std::string_view call, AdSize size, const std::string& slotId);

    LocalContext& _context;
    bool _initialized = false;
};

}  // namespace Services
