#pragma once

/// The running world's clocks, in seconds. Game time is scaled and its step is capped; real time is neither.
namespace Engine::Time {

inline constexpr float FixedStep = 0.02f;

/// A longer frame counts as this long for the game, so that a hitch cannot throw the simulation.
inline constexpr float LongestStep = 0.1f;

double Now();
float Delta();

double RealNow();
float RealDelta();

float Scale();
void SetScale(float scale);

/// The number of frames begun.
long long Frame();

/// How far game time is past the last physics step, as a fraction of a step.
float FixedStepFraction();

}  // namespace Engine::Time
