/*
 * Creates bid requests that answer themselves through the shared queue. The outcome is decided
 * when the answer is delivered, not when Load is called, from the bidder's state and settings at
 * that moment. A request keeps a plain reference to its bidder, which must therefore outlive it.
 */
#include "services/local/LocalHeaderBidding.h"

namespace Services {
namespace {

constexpr std::string_view Name = "headerBidding";

}  // namespace

class LocalHeaderBidding::Request final : public BidRequest, public Engine::Tracked {
public:
    Request(LocalHeaderBidding& bidder, std::string slotId) : _bidder(bidder), _slotId(std::move(slotId)) {}

    void Load() override {
        _bidder._context.journal.Write(Name, "Load", {{"slot", _slotId}});
        // The queue does not keep the request alive: if its owner has dropped it by the delivery,
        // the reference is empty and nobody is answered.
        _bidder._context.answers.Post([self = Engine::Ref<Request>(this)] {
            if (self) self->Answer();
        });
    }

    void DestroyFetchManager() override {
        _bidder._context.journal.Write(Name, "DestroyFetchManager", {{"slot", _slotId}});
        _stopped = true;
    }

private:
    void Answer() const {
        // Silences an answer already on its way, and those of later loads too, since the flag is
        // never cleared.
        if (_stopped) return;
        // A Load just before Initialize in the same frame still gets its bid.
        if (!_bidder._initialized) {
            onFailure.Raise("not initialised");
        } else if (_bidder._context.settings.failBids) {
            onFailure.Raise("no bid");
        } else {
            onSuccess.Raise("house bid for " + _slotId);
        }
    }

    LocalHeaderBidding& _bidder;
    std::string _slotId;
    bool _stopped = false;
};

void LocalHeaderBidding::Initialize(const std::string& /*appId*/) {
    _context.journal.Write(Name, "Initialize");
    _initialized = true;
}

void LocalHeaderBidding::DeclareMediationNetwork() {
    _context.journal.Write(Name, "DeclareMediationNetwork");
}

void LocalHeaderBidding::UseGeolocation(bool use) {
    _context.journal.Write(Name, "UseGeolocation", {{"use", use}});
}

std::shared_ptr<BidRequest> LocalHeaderBidding::CreateVideoRequest(AdSize size, const std::string& slotId) {
    return Create("CreateVideoRequest", size, slotId);
}

std::shared_ptr<BidRequest> LocalHeaderBidding::CreateBannerRequest(AdSize size, const std::string& slotId) {
    return Create("CreateBannerRequest", size, slotId);
}

// Both kinds of request are the same inside; the call's name and the size go no further than the
// journal.
std::shared_ptr<BidRequest> LocalHeaderBidding::Create(std::string_view call, AdSize size,
                                                       const std::string& slotId) {
    _context.journal.Write(Name, call, {{"slot", slotId}, {"width", size.width}, {"height", size.height}});
    return std::make_shared<Request>(*this, slotId);
}

}  // namespace Services
