#pragma once

#include <string>

namespace Playtest {

class Session;
class Shooter;

struct LevelResult {
    int level = 0;
    bool won = false;
    int shots = 0;
    double seconds = 0;  ///< Game time in play.
    int errors = 0;      ///< Logged from the level's home screen to the next one.
};

/// The line that `play` prints for a level.
std::string ToJson(const LevelResult& result);

/// Plays the level on the home screen through its win screen and on to the next home screen, tapping what
/// a player would tap and closing the ads on the way. Gives up after `seconds` of the run. `screenshots`,
/// when not empty, is a folder for the level's home, play and win frames.
LevelResult PlayLevel(Session& session, Shooter& shooter, float seconds, const std::string& screenshots = "");

/// Taps back through whatever screen the game shows until the home screen is up; false if it never is.
bool ReturnHome(Session& session, float seconds);

}  // namespace Playtest
