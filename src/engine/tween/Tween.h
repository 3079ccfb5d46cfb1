#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Playback;

/// How a lap follows the one before it.
enum class Loop {
    Restart,      ///< From the start value again.
    Yoyo,         ///< Backwards, every other lap.
    Incremental,  ///< The same change again, from where the last lap ended.
};

/// A weak handle to a running tween; every operation on one that has ended does nothing. A tween runs in game
/// time whether or not its target is active, and ends silently when its target is destroyed.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(Playback& playback);

    /// `OutQuad` unless set.
    Tween Eased(Ease ease) const;

    /// `count` laps in all, or `Forever`: a yoyo there and back is 2.
    Tween Loops(int count, Loop loop = Loop::Restart) const;

    /// After each step, the last included. Callbacks may start, kill or complete any tween.
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    /// For a sequence: `step` waits until the steps before it are done. Eases and loops belong on the steps.
    /// A sequence ends silently when one of its steps does.
    Tween Append(const Tween& step) const;

    /// Stops where it stands, without the completion callback.
    void Kill() const;

    /// Jumps to the end and runs the callbacks inside the call. An endless tween has no end, and goes on.
    void Complete() const;

    bool IsActive() const;

private:
    Ref<Playback> _playback;
};

}  // namespace Engine
