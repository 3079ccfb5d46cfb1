#pragma once

#include <string>

#include "engine/core/System.h"
#include "services/ServiceSet.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalContext.h"
#include "services/local/LocalHaptics.h"
#include "services/local/LocalHeaderBidding.h"
#include "services/local/LocalMediation.h"
#include "services/local/LocalPlacementAds.h"
#include "services/local/LocalSocial.h"
#include "services/local/LocalSurfaceAds.h"

namespace Services {

/// Owns the back-ends that ship and delivers their answers. Install it in the world, which keeps it until
/// every component has gone.
class LocalServices final : public Engine::System {
public:
    LocalContext context;
    LocalMediation mediation{context};
    LocalHeaderBidding headerBidding{context};
    LocalAttribution attribution{context, mediation};
    LocalSocial social{context};
    LocalAnalytics analytics{context};
    LocalHaptics haptics{context};
    LocalSurfaceAds surfaceAds{context};
    LocalPlacementAds placementAds{context};

    /// An empty `journalFile` keeps none.
    LocalServices(LocalSettings settings, std::string journalFile)
        : context{std::move(settings), Journal(std::move(journalFile))} {}

    ServiceSet Set() {
        return {mediation, headerBidding, attribution, social, analytics, haptics, surfaceAds, placementAds};
    }

    /// After a change of language, for the words painted into pictures; what the screens show follows by
    /// itself.
    void Retranslate() {
        surfaceAds.Retranslate();
        placementAds.Retranslate();
    }

    void Run(Engine::Phase phase) override {
        if (phase != Engine::Phase::Services) return;
        context.answers.Deliver();
        mediation.Update();
        surfaceAds.Update();
        placementAds.Update();
    }
};

}  // namespace Services
