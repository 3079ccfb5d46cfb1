/*
 * Journals the social platform's calls and answers its initialisation through the shared queue.
 * Event parameters go to the journal apart from the call's own arguments.
 */
#include "services/local/LocalSocial.h"

#include <string>

#include <fmt/core.h>

namespace Services {
namespace {

constexpr std::string_view Name = "social";

/// By way of its shortest text, so that 0.01 is journalled as 0.01.
double Widened(float value) {
    // A plain conversion of 0.01f would give 0.009999999776482582, the float's exact neighbour in
    // decimal.
    return std::stod(fmt::format("{}", value));
}

}  // namespace

void LocalSocial::Initialize(Engine::Action onCompleted, std::function<void(bool)> onHideGame) {
    _context.journal.Write(Name, "Initialize");
    _onHideGame = std::move(onHideGame);
    _context.answers.Post([this, onCompleted = std::move(onCompleted)] {
        // Decided on delivery and before onCompleted, which runs on failure as well.
        _initialized = !_context.settings.failSocial;
        onCompleted();
    });
}

void LocalSocial::ActivateApp() {
    _context.journal.Write(Name, "ActivateApp");
}

void LocalSocial::LogAppEvent(const std::string& name, float valueToSum, const EventParameters& parameters) {
    _context.journal.Write(Name, "LogAppEvent", {{"name", name}, {"valueToSum", Widened(valueToSum)}},
                           parameters);
}

void LocalSocial::LogPurchase(float amount, const std::string& currency, const EventParameters& parameters) {
    _context.journal.Write(Name, "LogPurchase", {{"amount", Widened(amount)}, {"currency", currency}},
                           parameters);
}

void LocalSocial::SetGameShown(bool shown) {
    // Does nothing before Initialize has stored a callback. The answer calls whichever callback is
    // stored when it is delivered.
    if (_onHideGame) _context.answers.Post([this, shown] { _onHideGame(shown); });
}

}  // namespace Services
