/*
 * Times two sides of a crowd of ten: a frame in which their figures and faces are animated, and a
 * whole round of building ten complete people and destroying them again. The first needs just
 * models with animators; the second also needs the shipped resources and a filled registry of the
 * game's components.
 */
#include "bench/AllocationCounter.h"
#include "content/people/Face.h"
#include "content/people/Looks.h"
#include "content/people/Person.h"
#include "content/people/PersonController.h"
#include "content/people/Rig.h"
#include "engine/core/World.h"
#include "game/core/Cam.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/core/ResourcesManager.h"
#include "game/weapons/Player.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace Content::Figures;

constexpr int Crowd = 10;
constexpr float FrameSeconds = 1.0f / 60;

void AnimatingTenPeople(benchmark::State& state) {
    World world;
    for (int feeling = 0; feeling < Crowd; ++feeling) {
        SceneObject& model = world.AddRoot("Model");
        Face& face = Face::AddTo(Rig(model)[Joint::Head], White, false);
        auto& animator = model.Add<Animator>(PersonController());
        face.Follow(animator);
        animator.SetInteger("ActionIndex", feeling);
        // Five of each: 0, 2, 4, 6 and 8 get "Base", while 1, 3, 5, 7 and 9 get "Walk".
        animator.SetTrigger(feeling % 2 ? "Walk" : "Base");
    }
    world.Step(FrameSeconds);

    const AllocationCounter counter(state);
    for (auto _ : state) world.Step(FrameSeconds);
}
BENCHMARK(AnimatingTenPeople)->Unit(benchmark::kMicrosecond);

/// As in play; while it has a gap, each component that wakes searches the scene.
void FillRegistry(SceneObject& holder) {
    using namespace Orvane;
    // Switched off before anything is added, so that these components fill the registry without
    // starting a game of their own.
    holder.SetActive(false);
    OVBehaviour::GAME = holder.Add<Game>();
    OVBehaviour::DATAMANAGER = holder.Add<DataManager>();
    OVBehaviour::RESOURCESMANAGER = holder.Add<ResourcesManager>();
    OVBehaviour::PLAYER = holder.Add<Player>();
    OVBehaviour::CAM = holder.Add<Cam>();
}

void BuildCrowd(SceneObject& root) {
    // The ids count from 1, so the crowd takes 1 to 10 and not 0 to 9.
    for (int id = 1; id <= Crowd; ++id) {
        Content::BuildPerson(root.AddChild("Person"),
                             Content::LoadLooks().at(static_cast<Orvane::PeopleID>(id)));
    }
}

void BuildingAndDestroyingTenPeople(benchmark::State& state) {
    World world;
    Resources::AddShippedRoots();
    FillRegistry(world.AddRoot("Registry"));
    for (auto _ : state) {
        SceneObject& crowd = Instantiate({"Crowd", BuildCrowd});
        crowd.SetActive(false);  // Their start would take a level.
        crowd.Destroy();
        // Stepped within the measured time, so that whatever the destruction leaves to the next
        // frame is paid for in the same iteration and does not pile up.
        world.Step(FrameSeconds);
    }
}
BENCHMARK(BuildingAndDestroyingTenPeople)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
