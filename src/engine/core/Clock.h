#pragma once

namespace Engine {

/// The state behind `Time`.
struct Clock {
    double now = 0;
    double realNow = 0;
    double simulatedUntil = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    long long frame = 0;

    void BeginFrame(float realSeconds);

    /// Accounts for one more physics step if game time has got that far.
    bool TakeFixedStep();
};

}  // namespace Engine
