#pragma once

#include <string>

#include "engine/core/Event.h"
#include "services/EventParameters.h"
#include "services/Service.h"

namespace Services {

/// Collects named events.
class Analytics : public Service {
public:
    /// `onCompleted` runs whatever the outcome.
    virtual void CheckAndFixDependencies(Engine::Action onCompleted) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace Services
