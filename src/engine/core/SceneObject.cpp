/*
 * Implements the scene tree: building, moving, searching and taking down objects. Changes of
 * parent, activation or components are written to the object first and then handed to the world's
 * Lifecycle, which calls the hooks they cause. Destroy marks and queues the object, and the
 * destructor runs later from there. Parentless objects hang below a hidden holder, so the code
 * here works with Holder and outside callers with Parent.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Lifecycle.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace Engine {

SceneObject::~SceneObject() {
    // References to this object must read as none before its children and components start to go.
    Expire();
    while (!_children.empty()) delete &Child(ChildCount() - 1);
    // Expires all components before destroying the first, so no destructor reaches a
    // half-destroyed sibling through a Ref.
    for (const auto& component : _components) component->Expire();
    _components.clear();
    Attach(nullptr);
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
    auto* child = new SceneObject(std::move(childName));
    child->Attach(this);
    child->SetLocalPosition(localPosition);
    // A plain copy is enough without a Refresh, since a new child has no components to wake.
    child->_activeInHierarchy = _activeInHierarchy;
    return *child;
}

// Only the world's two unseen holders have no holder themselves.
SceneObject* SceneObject::Parent() const {
    return Holder() && Holder()->Holder() ? Holder() : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    World& world = World::Current();
    SceneObject* holder = parent ? parent : world._stage;
    if (holder == Holder()) return;
    // Starts at the new holder itself, so making an object its own parent throws too.
    for (const SceneObject* above = holder; above; above = above->Holder()) {
        if (above == this) throw std::logic_error(name + " cannot become its own descendant");
    }

    // The world pose must be read under the old holder and written back under the new one.
    if (keep == Keep::WorldPose) {
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = Scale();
        Attach(holder);
        SetPosition(position);
        SetRotation(rotation);
        SetScale(scale);
    } else {
        Attach(holder);
    }
    world._lifecycle->Refresh(*this);
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children(_children.size());
    for (int i = 0; i < ChildCount(); ++i) children[i] = &Child(i);
    return children;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Holder()->_children;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Holder()->_children;
    std::erase(siblings, this);
    // Clamped after the removal: with three siblings, index 9 becomes 2, which is the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Holder()->ChildCount()), this);
}

void SceneObject::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    World::Current()._lifecycle->Refresh(*this);
}

void SceneObject::Destroy() {
    World::Current()._lifecycle->Doom(*this);
}

void SceneObject::DestroyAfter(float gameSeconds) {
    World::Current()._scheduler->DestroyAfter(*this, gameSeconds);
}

void SceneObject::DestroyChildren() {
    // Destroy only queues, so the child list does not shrink during the loop.
    for (int i = 0; i < ChildCount(); ++i) Child(i).Destroy();
}

// Doom marks just the object it is given; descendants find out by asking upwards.
bool SceneObject::IsDoomed() const {
    return _doomed || (Holder() && Holder()->IsDoomed());
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (int i = 0; i < ChildCount(); ++i) {
        SceneObject& child = Child(i);
        if (child._doomed) continue;
        if (child.name == childName) return &child;
        if (SceneObject* found = child.FindChild(childName)) return found;
    }
    return nullptr;
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    World& world = World::Current();
    // Refers to the component, not its slot, so it stays valid if a hook adds more and the vector
    // grows.
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._instanceId = ++world._lastInstanceId;
    // Comes last because it may run OnCreate and OnEnable, which need the owner and id in place.
    world._lifecycle->Refresh(added);
    return added;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(name + " has no component " + type.name());
}

}  // namespace Engine
