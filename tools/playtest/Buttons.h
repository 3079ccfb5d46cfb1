#pragma once

#include <string_view>

#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace Playtest {

class Session;

/// Whether a player could press it now: shown, and not greyed out.
bool IsShown(const Engine::Button& button);

/// The first shown button of that object name, anywhere on the screen, ads included.
Engine::Button* FindShown(const Engine::World& world, std::string_view name);

/// Taps the middle of the button, so that whatever covers it gets the touch instead.
void Tap(Session& session, const Engine::Button& button);

}  // namespace Playtest
