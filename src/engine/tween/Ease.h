#pragma once

namespace Engine {

/// How a change is spread over its time: "In" shapes its start, "Out" its end.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InOutSine,
    InBounce,
    OutBounce,
    InBack,
    OutBack,
    OutElastic,
};

/// The progress at `t`, which is clamped to 0-1. Exactly 0 and 1 at the ends; it may overshoot between them.
float Evaluate(Ease ease, float t);

}  // namespace Engine
