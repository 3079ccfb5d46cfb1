#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/tween/Ease.h"

namespace Engine {

struct KeyPose {
    float time = 0;
    Pose pose;
    Ease ease = Ease::InOutSine;  ///< Of the motion that arrives at this key.
};

/// A pose swung from plus to minus for as long as the clip plays: breathing, trembling, a stride.
struct Wave {
    float period = 1;
    Pose pose;
    float phase = 0;  ///< In turns: 0 starts at rest, 0.25 at the full pose.
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

/// A motion: the sum of a steady pose, eased key poses and waves. Times are seconds from 0 to `length`.
struct Clip {
    float length = 1;

    /// A loop returns from its last key to its first; any other clip holds its last.
    bool loops = false;

    Pose stance;
    std::vector<KeyPose> keys;  ///< In order of time.
    std::vector<Wave> waves;
    std::vector<ClipEvent> events;

    /// Adds the pose at `seconds` since the clip began to `offsets`, which is indexed by slot.
    void Sample(double seconds, std::span<JointOffset> offsets) const;
};

}  // namespace Engine
