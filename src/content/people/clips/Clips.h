#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "game/core/ArrowType.h"

/// The clips of the figures. Their events name an expression, or one of the three below.
namespace Content::Figures::Clips {

using Engine::AnimatorState;
using Engine::Clip;

inline constexpr const char* Footstep = "SoundFootstep";
inline constexpr const char* Kick = "SoundKick";
inline constexpr const char* ThrowCake = "ThrowCake";

/// How somebody with a feeling stands, and walks.
Clip Standing(Orvane::ArrowType feeling);
Clip Walking(Orvane::ArrowType feeling);

// Each of these states is named after its trigger.
std::vector<AnimatorState> Gaits();
std::vector<AnimatorState> PairActs();
std::vector<AnimatorState> BystanderActs();
std::vector<AnimatorState> StoryActs();

/// What follows "FallingDown".
Clip Dazed();

/// A steady pose with a face, moved by waves alone.
Clip Held(const char* expression, Engine::Pose stance, std::vector<Engine::Wave> waves);

}  // namespace Content::Figures::Clips
