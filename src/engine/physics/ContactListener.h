#pragma once

namespace Engine {

class Collider;

/// A mixin for components that want to hear what the collider on their object meets. Both sides are told,
/// once, as the meeting begins. A callback may change the scene freely.
class ContactListener {
public:
    /// Two solid colliders, at least one on a dynamic body. It comes before they bounce, and up to one step's
    /// flight before they touch, so a pair ignored from here flies on unchanged.
    virtual void OnContact(Collider& /*other*/) {}

    /// A trigger and another collider, at least one on a body of either kind.
    virtual void OnTrigger(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace Engine
