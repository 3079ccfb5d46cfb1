/*
 * Passes each call on to the playback, if the handle still refers to one, and otherwise does
 * nothing. The setters return a copy of the handle, so calls can be chained even after the tween
 * has ended.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/Playback.h"

namespace Engine {

Tween::Tween(Playback& playback) : _playback(playback) {}

Tween Tween::Eased(Ease ease) const {
    if (_playback) _playback->ease = ease;
    return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
    if (_playback) {
        // `Forever` is negative and must be let through before the lower limit applies; 0 becomes
        // 1 lap.
        _playback->laps = count == Forever ? Forever : std::max(count, 1);
        _playback->loop = loop;
    }
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (_playback) _playback->onUpdate.Add(std::move(action));
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (_playback) _playback->onComplete.Add(std::move(action));
    return *this;
}

Tween Tween::Append(const Tween& step) const {
    // Both handles must still refer to a playback.
    if (_playback && step._playback) _playback->Append(*step._playback);
    return *this;
}

void Tween::Kill() const {
    if (_playback) _playback->Kill();
}

void Tween::Complete() const {
    if (_playback) _playback->Complete();
}

bool Tween::IsActive() const {
    return _playback && _playback->IsLive();
}

}  // namespace Engine
