#pragma once

#include "engine/animation/AnimatorController.h"

namespace Content::Figures {

/// The people's state machine. "Base" and "Walk" lead to one state for each feeling, such as "Base Love" and
/// "Walk Default", chosen by "ActionIndex"; every other trigger leads to the state of its own name.
Engine::AnimatorControllerPtr PersonController();

}  // namespace Content::Figures
