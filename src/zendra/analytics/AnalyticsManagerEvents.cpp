/*
 * Records games and named event counts in the open session. Changes go through GetSession, which
 * opens a session when there is none, and end with DebugSession. A finish counts only for a game
 * started in the same session, since SessionEnd clears the index of the open game.
 */
#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "zendra/analytics/AnalyticsManager.h"

namespace Orvane::Zendra {
namespace {

constexpr int CustomEventCount = 64;

}  // namespace

void AnalyticsManager::OnGameStarted(int level) {
    SessionData& session = GetSession();
    // A game that was never finished gets its time here; it keeps the status START and its place
    // in nb_start.
    if (_gameD) session.games.at(*_gameD).playtime = GetPlaytime(_gamePlaytime);
    _gamePlaytime = Time::Now();
    // Taken before the push, the size is the new record's index. An index stays valid when the
    // vector reallocates, unlike a pointer.
    _gameD = session.games.size();
    session.games.push_back({.level = level});
    ++session.nb_start;
    DebugSession();
}

void AnalyticsManager::OnGameFinished(bool win, float score) {
    if (!_gameD) return;
    SessionData& session = GetSession();
    GameData& game = session.games.at(*_gameD);
    game.score = score;
    game.playtime = GetPlaytime(_gamePlaytime);
    game.status = win ? "WIN" : "LOSE";
    --session.nb_start;
    ++(win ? session.nb_win : session.nb_lose);
    _gameD.reset();
    DebugSession();
}

void AnalyticsManager::AddCustomEvent(int key, int amount) {
    if (key < 0 || key >= CustomEventCount) {
        Log::Error(
            "[Analytics Manager] The custom event ID  you are trying to send is out of bounds. "
            "Please have it between 0 and 63 included");
        return;
    }
    AddEvent(fmt::format("custom_event_{}", key), amount);
}

void AnalyticsManager::AddEvent(const std::string& key, int amount) {
    auto& events = GetSession().events;
    // A linear search keeps the order of first use and one entry per name.
    const auto counted = std::ranges::find(events, key, &std::pair<std::string, int>::first);
    if (counted == events.end()) {
        events.emplace_back(key, amount);
    } else {
        counted->second += amount;
    }
    DebugSession();
}

}  // namespace Orvane::Zendra
