#pragma once

#include <span>

/// Sets the running world up for sound. It is silent until it is given a device, and can be given only one.
/// Sound stands still while the world is paused.
namespace Engine::Audio {

/// Lets `Resources` load .wav files as `AudioClip`s.
void AddClipLoader();

/// Plays through the system's speakers. Without any, it logs one warning and the world stays silent.
void OpenSpeakers();

inline constexpr int LoopbackRate = 44100;

/// Plays into memory instead, and only as far as `RenderLoopback` asks.
void OpenLoopback();

/// The next samples that the loopback device plays, left and right in turn.
void RenderLoopback(std::span<float> stereo);

}  // namespace Engine::Audio
