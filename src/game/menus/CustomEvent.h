#pragma once

namespace Orvane {

/// What the menus count in the analytics session.
enum class CustomEvent { LevelSkipped, AidMarkers, HelpText, BonusGranted, SkinUnlocked };

void Count(CustomEvent event);

}  // namespace Orvane
