#pragma once

namespace Engine {

/// The state behind `Time`, in seconds since the world began.
struct Clock {
    double now = 0;             ///< Game time: scaled, with each frame's step capped.
    double realNow = 0;         ///< Neither scaled nor capped.
    double simulatedUntil = 0;  ///< Game time that the physics steps have reached, never past `now`.
    float delta = 0;            ///< This frame's step of `now`.
    float realDelta = 0;        ///< This frame's step of `realNow`.
    float scale = 1;            ///< Game seconds per real second; 0 pauses the game.
    long long frame = 0;        ///< Counts from 1 at the first frame.

    /// Starts a frame that follows the last one by `realSeconds`; a negative span counts as none.
    void BeginFrame(float realSeconds);

    /// Accounts for one more physics step if game time has got that far.
    bool TakeFixedStep();
};

}  // namespace Engine
