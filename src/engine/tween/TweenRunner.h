#pragma once

#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/Playback.h"

namespace Engine {

/// Owns the world's tweens and steps them in the order they were started.
class TweenRunner final : public System {
public:
    Tween Add(std::unique_ptr<Playback> playback);

    /// Calls `operation` on each tween of `target`, but not on those that the calls start.
    void ForEach(const Tracked& target, void (Playback::*operation)());
    bool IsRunning(const Tracked& target) const;

    void Run(Phase phase) override;

private:
    std::vector<std::unique_ptr<Playback>> _playbacks;
};

}  // namespace Engine
