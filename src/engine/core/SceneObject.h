#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

/// Whether a search through a hierarchy enters inactive objects.
enum class Inactive { Skip, Include };

/// What stays as it is when an object changes parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene that carries components and owns its children.
class SceneObject final : public Transform, public Tracked {
public:
    std::string name;
    std::string tag = "Untagged";
    Layer layer = DefaultLayer;

    SceneObject& AddChild(std::string childName, Vec3 localPosition = Origin);

    /// Null for a root.
    SceneObject* Parent() const;
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);

    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return static_cast<SceneObject&>(*_children.at(index)); }

    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<SceneObject*> Children() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// The object's own switch.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys the object and its children at the end of the frame, or of the one `gameSeconds` from now.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyChildren();

    /// Whether this object or an ancestor awaits destruction at the end of this frame.
    bool IsDoomed() const;

    /// Keeps a root across scene loads, and out of the scene's roots.
    void MakePersistent() { _persistent = true; }
    bool IsPersistent() const { return _persistent; }

    /// On an active object the new component wakes inside the call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first `T` on this object, or null. No lookup returns what awaits destruction below this object.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* found = As<T>(*component)) return found;
        }
        return nullptr;
    }

    /// As `Find`, for a component that must be there.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissing(typeid(T));
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    /// The first `T` on this object or below it, depth first.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = Find<T>();
        for (int i = 0; !found && i < ChildCount(); ++i) {
            if (Child(i).IsSearched(inactive)) found = Child(i).FindInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        CollectDeep(all, inactive);
        return all;
    }

    /// The `T` on this object or on its nearest ancestor that has one.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !Parent() ? found : Parent()->FindInParents<T>();
    }

    /// The first descendant of that name, depth first, active or not.
    SceneObject* FindChild(std::string_view childName) const;

    /// For the systems' walks; indexes stay valid until the end of the frame.
    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components[index]; }

private:
    friend class Lifecycle;
    friend class World;

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}
    ~SceneObject();

    template <class T>
    static T* As(Component& component) {
        return component._doomed ? nullptr : dynamic_cast<T*>(&component);
    }

    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (const auto& component : _components) {
            if (T* found = As<T>(*component)) all.push_back(found);
        }
    }

    template <class T>
    void CollectDeep(std::vector<T*>& all, Inactive inactive) const {
        Collect(all);
        for (int i = 0; i < ChildCount(); ++i) {
            if (Child(i).IsSearched(inactive)) Child(i).CollectDeep(all, inactive);
        }
    }

    bool IsSearched(Inactive inactive) const {
        return !_doomed && (_active || inactive == Inactive::Include);
    }
    SceneObject* Holder() const { return static_cast<SceneObject*>(_parent); }
    Component& Adopt(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _persistent = false;
    bool _doomed = false;
};

}  // namespace Engine
