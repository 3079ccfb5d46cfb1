#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/System.h"
#include "engine/core/Template.h"
#include "engine/math/RandomSource.h"

namespace Engine {

class Lifecycle;
class Scheduler;

/// Owns everything of one run: the objects, the clock and the systems. One exists at a time.
class World {
public:
    Clock clock;
    RandomSource random;
    Vec2 screenSize{540, 1170};

    /// Raised once, ahead of the first scene's build.
    Event<> beforeFirstScene;

    explicit World(std::uint64_t seed = 1);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Quits if that has not happened, then destroys every object and system.
    ~World();

    static World& Current();

    /// Replaces all but the persistent objects. The children that `build` gives its argument become the
    /// scene's roots and wake together. Call it between frames.
    void LoadScene(const Builder& build);

    /// Runs one frame that took `realSeconds`, calling `draw` (if any) once the poses are final.
    void Step(float realSeconds, const Action& draw = {});

    /// Tells the components that the application was paused or resumed; a repeated notice is ignored.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    /// Runs the quit hooks, once.
    void Quit();

    /// A new, active, empty root.
    SceneObject& AddRoot(std::string name);

    /// Builds a copy that never wakes, shows it to `look` and discards it. The run goes on as if it had not
    /// been built: it uses up no instance id and no random draw.
    void Preview(const Template& source, const std::function<void(const SceneObject&)>& look);

    /// The scene's roots in order, without the persistent objects.
    std::vector<SceneObject*> SceneRoots() const;

    /// The first `T` on any active object.
    template <class T>
    T* Find(Inactive inactive = Inactive::Skip) const {
        return _stage->FindInChildren<T>(inactive);
    }

    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        return _stage->FindAllInChildren<T>(inactive);
    }

    /// Creates a system that needs arguments. It must precede the first `Use` of that system.
    template <class T, class... Args>
    T& Install(Args&&... args) {
        return static_cast<T&>(Adopt(typeid(T), std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The world's `T`, made on first use. For the engine's own folders: each offers the game a facade.
    template <class T>
    T& Use() {
        if (System* system = FindSystem(typeid(T))) return static_cast<T&>(*system);
        if constexpr (std::is_default_constructible_v<T>) {
            return Install<T>();
        } else {
            ThrowNotInstalled(typeid(T));
        }
    }

private:
    friend class Component;
    friend class SceneObject;
    friend SceneObject& Instantiate(const Template&, SceneObject*);
    friend SceneObject& Instantiate(const Template&, Vec3, Quat, SceneObject*);

    struct InstalledSystem {
        const std::type_info* type;
        std::unique_ptr<System> system;
    };

    SceneObject& Build(const Template& source);
    void Run(Phase phase);
    System* FindSystem(const std::type_info& type) const;
    System& Adopt(const std::type_info& type, std::unique_ptr<System> system);
    [[noreturn]] static void ThrowNotInstalled(const std::type_info& type);

    std::unique_ptr<Lifecycle> _lifecycle;
    std::unique_ptr<Scheduler> _scheduler;
    std::vector<InstalledSystem> _systems;
    SceneObject* _stage;     ///< The unseen parent of every root.
    SceneObject* _workshop;  ///< The inactive parent of hierarchies being built.
    int _lastInstanceId = 0;
    bool _sceneLoaded = false;
    bool _paused = false;
    bool _quit = false;
};

}  // namespace Engine
