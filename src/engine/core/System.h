#pragma once

namespace Engine {

/// The moments of a frame at which systems run, in order.
enum class Phase {
    FixedStep,  ///< After the starts; as many times as game time asks for.
    Input,
    Services,
    // Component updates, waits and named calls come here.
    Agents,
    Animators,
    Tweens,
    // Late updates come here.
    Presentation,  ///< What follows the final poses: particles, trails, sound. Runs whether drawn or not.
    // Drawing, end-of-frame waits and destruction come here.
    FrameEnd,  ///< Also after a pause notice, which no frame may follow.
    Quit,      ///< Once, after the components' quit hooks.
};

/// A part of the engine that the world owns and drives, such as physics or the tweens.
/// Systems outlive every scene object and are destroyed in the reverse of their creation.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Run(Phase) {}
};

}  // namespace Engine
