#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

Tween TweenRunner::Add(std::unique_ptr<Playback> playback) {
    return Tween(*_playbacks.emplace_back(std::move(playback)));
}

void TweenRunner::ForEach(const Tracked& target, void (Playback::*operation)()) {
    for (std::size_t i = 0, count = _playbacks.size(); i < count; ++i) {
        if (_playbacks[i]->Moves(target)) (*_playbacks[i].*operation)();
    }
}

bool TweenRunner::IsRunning(const Tracked& target) const {
    return std::ranges::any_of(_playbacks, [&](const auto& playback) { return playback->Moves(target); });
}

// By index, and only as far as the list went: what a callback starts takes its first step next frame.
void TweenRunner::Run(Phase phase) {
    if (phase != Phase::Tweens) return;
    const float seconds = Time::Delta();
    bool anyEnded = false;
    for (std::size_t i = 0, count = _playbacks.size(); i < count; ++i) {
        Playback& playback = *_playbacks[i];
        if (!playback.IsStep()) playback.Advance(seconds);
        anyEnded |= !playback.IsLive();
    }
    if (anyEnded) std::erase_if(_playbacks, [](const auto& playback) { return !playback->IsLive(); });
}

}  // namespace Engine
