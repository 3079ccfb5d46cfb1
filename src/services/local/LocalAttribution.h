#pragma once

#include "services/AdMediation.h"
#include "services/Attribution.h"
#include "services/local/LocalContext.h"

namespace Services {

/// Journals what it is sent, and describes the install as its settings do. Any API key serves.
class LocalAttribution final : public Attribution {
public:
    LocalAttribution(LocalContext& context, AdMediation& mediation)
        : _context(context), _mediation(mediation) {}

    std::shared_ptr<AttributionClient> GetInstance(const std::string& apiKey) override;

private:
    LocalContext& _context;
    AdMediation& _mediation;
};

}  // namespace Services
