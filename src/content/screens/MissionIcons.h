#pragma once

#include "content/people/Looks.h"

namespace Orvane {
class MissionManager;
}

namespace Content::Screens {

/// Gives the panel a picture for every person, feeling, scenario and rifle mission.
void SetMissionIcons(Orvane::MissionManager& panel, const Looks& looks);

}  // namespace Content::Screens
