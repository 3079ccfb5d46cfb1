/*
 * Runs one game from construction to teardown. Hierarchies are built under the inactive workshop
 * and then moved to the active stage, where the lifecycle wakes them. Step drives the lifecycle,
 * the scheduler and the systems through a fixed order each frame. Systems are found by type, run
 * in the order of installation and are destroyed in reverse.
 */
#include "engine/core/World.h"

#include <stdexcept>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace Engine {
namespace {

World* current = nullptr;

}  // namespace

World::World(std::uint64_t seed)
    : random(seed),
      _lifecycle(std::make_unique<Lifecycle>()),
      _scheduler(std::make_unique<Scheduler>(clock)) {
    // Thrown before `current` is set. A constructor that throws runs no destructor, so the world
    // already running stays current.
    if (current) throw std::logic_error("a world is running already");
    current = this;
    _stage = new SceneObject("Stage");
    _stage->_activeInHierarchy = true;
    _workshop = new SceneObject("Workshop");
}

World::~World() {
    Quit();
    // Newest first, so that what was there before the scene is still there while the scene goes.
    while (_stage->ChildCount() > 0) {
        // The count is read anew each round, so a root that a destruction hook adds is destroyed
        // too.
        _stage->Child(_stage->ChildCount() - 1).Destroy();
        _lifecycle->RunDestruction();
    }
    delete _stage;
    delete _workshop;
    _scheduler.reset();
    while (!_systems.empty()) {
        // Moved out first, so that the system's destructor runs after its entry has left the list
        // and a lookup from there cannot find a null system.
        const auto last = std::move(_systems.back().system);
        _systems.pop_back();
    }
    // Cleared last, because the destructors above may still call Current.
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("no world is running");
    return *current;
}

void World::LoadScene(const Builder& build) {
    // The flag is set before the event is raised, so a listener that loads a scene cannot raise it
    // again.
    if (!std::exchange(_sceneLoaded, true)) beforeFirstScene.Raise();
    for (SceneObject* root : SceneRoots()) root->Destroy();
    _lifecycle->RunDestruction();

    // The roots go on stage before any wakes, so that a creation hook finds the whole scene.
    SceneObject& scene = Build({"Scene", build});
    // A copy, because Attach takes each root out of the scene's own children during the loop.
    const std::vector<SceneObject*> roots = scene.Children();
    for (SceneObject* root : roots) root->Attach(_stage);
    delete &scene;
    _lifecycle->Refresh(roots);
}

// The order matters to callers: late updates and the presentation phase precede `draw`, so it sees
// their results, and end-of-frame work runs before the destruction pass.
void World::Step(float realSeconds, const Action& draw) {
    clock.BeginFrame(realSeconds);
    _lifecycle->RunStarts();
    while (clock.TakeFixedStep()) Run(Phase::FixedStep);
    Run(Phase::Input);
    Run(Phase::Services);
    _lifecycle->RunUpdates();
    _scheduler->RunTimed();
    Run(Phase::Agents);
    Run(Phase::Animators);
    Run(Phase::Tweens);
    _lifecycle->RunLateUpdates();
    Run(Phase::Presentation);
    if (draw) draw();
    _scheduler->RunEndOfFrame();
    _lifecycle->RunDestruction();
    Run(Phase::FrameEnd);
}

void World::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    _lifecycle->NotifyPause(*_stage, paused);
    Run(Phase::FrameEnd);
}

void World::Quit() {
    // Set before the hooks run, so a hook that calls Quit does not start over, and the
    // destructor's call does nothing after an earlier one.
    if (std::exchange(_quit, true)) return;
    _lifecycle->NotifyQuit(*_stage);
    Run(Phase::Quit);
}

SceneObject& World::AddRoot(std::string name) {
    return _stage->AddChild(std::move(name));
}

void World::Preview(const Template& source, const std::function<void(const SceneObject&)>& look) {
    const RandomSource randomBefore = random;
    const int lastIdBefore = _lastInstanceId;
    SceneObject* copy = nullptr;
    Guarded([&] {
        copy = &Build(source);
        look(*copy);
    });
    // If Build throws, it has deleted its own root and `copy` is still null, for which delete does
    // nothing.
    delete copy;
    random = randomBefore;
    _lastInstanceId = lastIdBefore;
}

std::vector<SceneObject*> World::SceneRoots() const {
    std::vector<SceneObject*> roots = _stage->Children();
    // Doomed roots are left out too, so LoadScene does not destroy them a second time.
    std::erase_if(roots, [](const SceneObject* root) { return root->IsPersistent() || root->IsDoomed(); });
    return roots;
}

SceneObject& World::Build(const Template& source) {
    if (!source) throw std::logic_error("copied an empty template " + source.name);
    SceneObject& root = _workshop->AddChild(source.name);
    try {
        source.build(root);
    } catch (...) {
        // Otherwise the half-built hierarchy would stay in the workshop.
        delete &root;
        throw;
    }
    return root;
}

// By index: a system may bring another into use.
void World::Run(Phase phase) {
    // The size is read each round, so a system installed during a phase still runs in that phase.
    for (std::size_t i = 0; i < _systems.size(); ++i) Guarded([&] { _systems[i].system->Run(phase); });
}

System* World::FindSystem(const std::type_info& type) const {
    for (const InstalledSystem& installed : _systems) {
        if (installed.type == &type) return installed.system.get();
    }
    return nullptr;
}

System& World::Adopt(const std::type_info& type, std::unique_ptr<System> system) {
    if (FindSystem(type)) throw std::logic_error(std::string("installed twice: ") + type.name());
    // The reference outlives any growth of the vector, since each system is held by pointer.
    return *_systems.emplace_back(InstalledSystem{&type, std::move(system)}).system;
}

void World::ThrowNotInstalled(const std::type_info& type) {
    throw std::logic_error(std::string("not installed: ") + type.name());
}

}  // namespace Engine
