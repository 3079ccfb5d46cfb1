/*
 * Turns changes of activation, starts, frame passes and destruction into guarded hook calls on
 * components. Refresh compares the state a component should have with its flags, calls the hooks
 * that make up the difference and queues newcomers in `_starting`. RunStarts moves them from there
 * to the two update lists, which RunUpdates and RunLateUpdates walk. Doom merely queues, and
 * RunDestruction deletes later, which lets the other passes hold plain pointers while hooks run.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

namespace Engine {
namespace {

template <class Components>
void SortByInitOrder(Components& components) {
    // Stable, so components of equal order keep the order they were gathered in.
    std::ranges::stable_sort(components, {}, [](const auto& component) { return component->InitOrder(); });
}

// An object's own components come before its children's, so at equal init order the parent's hooks
// run first. Inactive objects are included.
void CollectAll(const SceneObject& object, std::vector<Component*>& all) {
    for (int i = 0; i < object.ComponentCount(); ++i) all.push_back(&object.ComponentAt(i));
    for (int i = 0; i < object.ChildCount(); ++i) CollectAll(object.Child(i), all);
}

std::vector<Component*> AllBelow(const SceneObject& root) {
    std::vector<Component*> all;
    CollectAll(root, all);
    SortByInitOrder(all);
    return all;
}

}  // namespace

void Lifecycle::Refresh(SceneObject& object) {
    Refresh(std::array{&object});
}

void Lifecycle::Refresh(std::span<SceneObject* const> objects) {
    std::vector<Component*> reached;
    // Settles the flags of the whole hierarchy before the first hook runs, so that hook already
    // sees the new activation everywhere.
    for (SceneObject* object : objects) Propagate(*object, reached);
    SortByInitOrder(reached);
    for (Component* component : reached) Refresh(*component);
}

void Lifecycle::Propagate(SceneObject& object, std::vector<Component*>& reached) {
    const bool active = object._active && object.Holder()->_activeInHierarchy;
    // An unchanged result ends the walk, as nothing changes for the children either: switching on
    // a child of an inactive parent stops here.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    for (const auto& component : object._components) {
        if (!active) component->StopRoutines();
        reached.push_back(component.get());
    }
    for (int i = 0; i < object.ChildCount(); ++i) Propagate(object.Child(i), reached);
}

void Lifecycle::Refresh(Component& component) {
    const SceneObject& object = component.Object();
    // OnCreate needs an active object but not an enabled component. The flag is set first, so a
    // Refresh from within the hook does not create twice.
    if (object._activeInHierarchy && !component._created) {
        component._created = true;
        Guarded([&] { component.OnCreate(); });
    }

    // Worked out after OnCreate, which may have disabled the component or its object.
    const bool running = component._enabled && object._activeInHierarchy;
    if (running == component._running) return;
    component._running = running;
    // Switching off and on again before RunStarts leaves a single entry, because `_awaitsStart` is
    // still set.
    if (running && !component._started && !component._awaitsStart) {
        component._awaitsStart = true;
        _starting.emplace_back(component);
    }
    Guarded([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Doom(SceneObject& object) {
    if (!std::exchange(object._doomed, true)) _doomedObjects.emplace_back(object);
}

void Lifecycle::Doom(Component& component) {
    if (!std::exchange(component._doomed, true)) _doomedComponents.emplace_back(component);
}

void Lifecycle::RunStarts() {
    // OnStart may bring in more components; they collect in the emptied `_starting` and start in a
    // further round of this call.
    while (!_starting.empty()) {
        auto batch = std::exchange(_starting, {});
        // Sorting reads InitOrder through the references, and a dead one would throw.
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        SortByInitOrder(batch);
        for (const Ref<Component>& component : batch) {
            // Cleared before the check, so a component passed over while disabled is queued again
            // by Refresh once it is enabled.
            component->_awaitsStart = false;
            if (!component->_running || component->IsDoomed()) continue;
            component->_started = true;
            _updating.push_back(component);
            _lateUpdating.push_back(component);
            Guarded([&] { component->OnStart(); });
        }
    }
}

void Lifecycle::RunUpdates() {
    // The list keeps the order of starting, so a component from a later batch updates after
    // earlier ones whatever its init order. A disabled one keeps its place and is skipped.
    std::erase_if(_updating, [](const Ref<Component>& entry) { return !entry || !entry->_wantsUpdate; });
    for (const Ref<Component>& component : _updating) {
        if (component->_running) Guarded([&] { component->OnUpdate(); });
    }
}

void Lifecycle::RunLateUpdates() {
    std::erase_if(_lateUpdating,
                  [](const Ref<Component>& entry) { return !entry || !entry->_wantsLateUpdate; });
    for (const Ref<Component>& component : _lateUpdating) {
        if (component->_running) Guarded([&] { component->OnLateUpdate(); });
    }
}

void Lifecycle::Finish(Component& component) {
    // With the flags exchanged, neither hook runs twice, and a component that was never created
    // gets no OnDestroy.
    component._enabled = false;
    if (std::exchange(component._running, false)) Guarded([&] { component.OnDisable(); });
    if (std::exchange(component._created, false)) Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::RunDestruction() {
    // OnDisable and OnDestroy may doom more, which this same call then destroys.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            Component* gone = component.Get();
            Finish(*gone);
            std::erase_if(gone->Object()._components,
                          [gone](const auto& held) { return held.get() == gone; });
        }
        for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
            // Already gone if an ancestor was deleted earlier in the batch.
            if (!object) continue;
            // Disables the whole hierarchy first, so OnDisable has run throughout before the first
            // OnDestroy.
            object->SetActive(false);
            for (Component* component : AllBelow(*object)) Finish(*component);
            delete object.Get();
        }
    }
}

void Lifecycle::NotifyPause(SceneObject& root, bool paused) {
    for (Component* component : AllBelow(root)) {
        if (component->_running) Guarded([&] { component->OnPause(paused); });
    }
}

void Lifecycle::NotifyQuit(SceneObject& root) {
    for (Component* component : AllBelow(root)) {
        // Goes by creation rather than running, so disabled components are told too, unlike for a
        // pause.
        if (component->_created) Guarded([&] { component->OnQuit(); });
    }
}

}  // namespace Engine
