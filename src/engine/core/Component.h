#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {

class SceneObject;

/// A piece of behaviour on a scene object. Its public fields are wired by a template's builder before any
/// hook runs. An exception out of a hook is logged and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The object that carries this component; not yet known in the constructor.
    SceneObject& Object() const { return *_object; }

    /// The object's world position.
    Vec3 Position() const;

    /// Unique within a run.
    int InstanceId() const { return _instanceId; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// Whether this component, its object or an ancestor awaits destruction.
    bool IsDoomed() const;

    /// Routines: each runs its action once, never before the next frame (or this frame's end for the last).
    /// They are dropped when the object is deactivated or destroyed, so the action may capture `this`.
    void Wait(float gameSeconds, Action then);
    void WaitRealTime(float realSeconds, Action then);
    void WaitEndOfFrame(Action then);
    void StopRoutines();

    /// Named calls, in game time. They survive deactivation. `name` must outlive the call: pass a literal.
    void CallLater(std::string_view name, float seconds, Action call);
    void CallEvery(std::string_view name, float firstSeconds, float periodSeconds, Action call);
    void CancelCalls(std::string_view name);
    bool IsCallPending(std::string_view name) const;

    /// Among components that wake or start together, lower goes first; ties go in hierarchy order.
    virtual int InitOrder() const { return 0; }

protected:
    /// When the object first becomes active; for a copy, once its whole hierarchy is built.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// At the head of the first frame in which the component is active and enabled.
    virtual void OnStart() {}

    // The empty versions strike the component off the frame's lists: an override does not call them.
    virtual void OnUpdate() { _wantsUpdate = false; }
    virtual void OnLateUpdate() { _wantsLateUpdate = false; }

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}

    /// Only for a component whose `OnCreate` ran. References to it and its hierarchy are still live.
    virtual void OnDestroy() {}

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class Scheduler;

    SceneObject* _object = nullptr;
    int _instanceId = 0;
    unsigned _routineEpoch = 0;  ///< Routines begun in an earlier epoch are void.
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _awaitsStart = false;
    bool _started = false;
    bool _doomed = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

}  // namespace Engine
