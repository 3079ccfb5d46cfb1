#pragma once

#include <span>
#include <vector>

#include "engine/core/SceneObject.h"

namespace Engine {

/// Calls the components' hooks. Any hook may change the scene, so each pass works on a list made
/// beforehand and checks every component again when its turn comes.
class Lifecycle {
public:
    /// Wakes or disables whatever a change of activation or of parent has reached.
    void Refresh(SceneObject& object);
    void Refresh(std::span<SceneObject* const> objects);
    void Refresh(Component& component);

    void Doom(SceneObject& object);
    void Doom(Component& component);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestruction();

    void NotifyPause(SceneObject& root, bool paused);
    void NotifyQuit(SceneObject& root);

private:
    static void Propagate(SceneObject& object, std::vector<Component*>& reached);
    static void Finish(Component& component);

    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _lateUpdating;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace Engine
