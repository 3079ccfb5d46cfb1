/*
 * Answers analytics calls by writing them to the shared journal. The collection switch is recorded
 * too, but does not hold events back.
 */
#pragma once

#include "services/Analytics.h"
#include "services/local/LocalContext.h"

namespace Services {

/// Collects its events in the journal.
class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(LocalContext& context) : _context(context) {}

    void CheckAndFixDependencies(Engine::Action onCompleted) override {
        _context.journal.Write(Name, "CheckAndFixDependencies");
        _context.answers.Post(std::move(onCompleted));
    }

    void SetCollectionEnabled(bool enabled) override {
        _context.journal.Write(Name, "SetCollectionEnabled", {{"enabled", enabled}});
    }

    // The parameters travel apart from the name, so an event parameter that is itself called
    // "name" cannot overwrite the event's.
    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        _context.journal.Write(Name, "LogEvent", {{"name", name}}, parameters);
    }

private:
    static constexpr std::string_view Name = "analytics";

    LocalContext& _context;
};

}  // namespace Services
