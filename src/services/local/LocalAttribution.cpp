/*
 * Hands out attribution clients that journal their calls and answer from the settings. Once
 * subscribed, a client also journals the revenue events that the mediation raises for its three
 * formats. Clients refer to the context and the mediation without owning them, so both must
 * outlive every client.
 */
#include "services/local/LocalAttribution.h"

namespace Services {
namespace {

constexpr std::string_view Name = "attribution";

class Client final : public AttributionClient, public Engine::Tracked {
public:
    Client(LocalContext& context, AdMediation& mediation) : _context(context), _mediation(mediation) {}

    // The identifier stays out of the journal; only the call is recorded.
    void SetCustomerUserId(const std::string& /*userId*/) override { Write("SetCustomerUserId"); }
    void Connect() override { Write("Connect"); }
    void SendEvent(const std::string& eventName) override { Write("SendEvent", {{"name", eventName}}); }
    void OptIn() override { Write("OptIn"); }
    void OptOut() override { Write("OptOut"); }

    void GetDeeplink(std::function<void(const DeeplinkData&)> onAnswer) override {
        Write("GetDeeplink");
        // The data is copied now, so a settings change before the delivery does not alter this
        // answer. The answer does not refer to the client and arrives even if that has gone.
        _context.answers.Post([data = _context.settings.deeplink, onAnswer] { onAnswer(data); });
    }

    void SubscribeMediationImpressions() override {
        Write("SubscribeMediationImpressions");
        for (AdEvents* events : {&_mediation.interstitial, &_mediation.rewarded, &_mediation.banner}) {
            events->onRevenuePaid.Add(*this, [this](const std::string& adUnitId, const AdInfo& adInfo) {
                Write("Impression", {{"adUnit", adUnitId}, {"revenue", adInfo.revenue}});
            });
        }
    }

private:
    void Write(std::string_view call, const EventParameters& arguments = {}) {
        _context.journal.Write(Name, call, arguments);
    }

    LocalContext& _context;
    AdMediation& _mediation;
};

}  // namespace

std::shared_ptr<AttributionClient> LocalAttribution::GetInstance(const std::string& /*apiKey*/) {
    _context.journal.Write(Name, "GetInstance");
    return std::make_shared<Client>(_context, _mediation);
}

}  // namespace Services
