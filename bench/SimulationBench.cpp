/*
 * Times the engine's simulation without drawing: a frame in which walkers roam between boxes while
 * bullets are fired across the field, and the baking of a navigation mesh for such a field. Both
 * start from `FieldWithBoxes`; the crowd's scene also gives each box of the layout a collider at
 * the same place, so that navigation and physics agree on the obstacles.
 */
#include "bench/AllocationCounter.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/WorldTest.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int Boxes = 40;
constexpr int Walkers = 10;
constexpr int Bullets = 12;
constexpr float HalfField = 20;

Vec3 AnywhereOnTheField() {
    return {Random::Float(-HalfField, HalfField), 0, Random::Float(-HalfField, HalfField)};
}

/// Picks a new destination every few seconds.
class Roamer final : public Component {
    void OnStart() override {
        CallEvery("Roam", 0, 5, [this] { Object().Get<NavAgent>().SetDestination(AnywhereOnTheField()); });
    }
};

/// Is fired across the field again and again.
class Bullet final : public Component {
    void OnStart() override {
        // The random first delay spreads the shots, which would otherwise all fall into the same
        // frame of each second.
        CallEvery("Fire", Random::Float(), 1, [this] {
            RigidBody& body = Object().Get<RigidBody>();
            Object().SetPosition({0, 3, -HalfField});
            // Taking off the present velocity makes each shot alike: with a mass of 1, the bullet
            // leaves at a speed of 60 however fast it was. It starts 3 above its target's height,
            // so the direction cannot have zero length.
            body.AddImpulse(Normalized(AnywhereOnTheField() - Position()) * 60.0f - body.Velocity());
        });
    }
};

NavLayout FieldWithBoxes() {
    NavLayout layout{.grounds = {{Vec2(-HalfField), Vec2(HalfField)}}};
    for (int i = 0; i < Boxes; ++i) {
        const Vec3 place = AnywhereOnTheField();
        // The layout is flat: the world's x and z become its x and y, and `BuildCrowdUnderFire`
        // turns them back.
        layout.boxes.push_back({.center = {place.x, place.z}});
    }
    return layout;
}

void BuildCrowdUnderFire(SceneObject& scene) {
    const NavLayout layout = FieldWithBoxes();
    scene.AddChild("Surface").Add<NavSurface>().mesh = std::make_shared<NavMesh>(layout);
    // At a height of 1 and centred on -0.5, the ground has its top at 0, the height that the
    // walkers are placed at. It reaches 100 to each side, well past the field's 20.
    scene.AddChild("Ground", {0, -0.5f, 0}).Add<BoxCollider>().size = {200, 1, 200};
    for (const auto& box : layout.boxes) {
        scene.AddChild("Box", {box.center.x, 0.5f, box.center.y}).Add<BoxCollider>();
    }
    for (int i = 0; i < Walkers; ++i) {
        SceneObject& walker = scene.AddChild("Walker", AnywhereOnTheField());
        walker.Add<CapsuleCollider>().center = Axis::Up;
        // Kinematic, so that the agent moves the walker and the bullets' hits do not push it
        // about.
        walker.Add<RigidBody>().SetKinematic(true);
        walker.Add<NavAgent>().speed = 2;
        walker.Add<Roamer>();
        scene.AddChild("Marker", AnywhereOnTheField()).Add<SphereCollider>().isTrigger = true;
    }
    for (int i = 0; i < Bullets; ++i) {
        SceneObject& bullet = scene.AddChild("Bullet");
        bullet.Add<SphereCollider>(0.1f);
        bullet.Add<RigidBody>();
        bullet.Add<Bullet>();
    }
}

void FrameOfCrowdUnderFire(benchmark::State& state) {
    constexpr int WarmUpFrames = 600;
    World world;
    world.LoadScene(BuildCrowdUnderFire);
    for (int i = 0; i < WarmUpFrames; ++i) world.Step(Testing::FrameSeconds);

    const AllocationCounter counter(state);
    for (auto _ : state) world.Step(Testing::FrameSeconds);
}
BENCHMARK(FrameOfCrowdUnderFire)->Unit(benchmark::kMicrosecond);

void BakingANavMesh(benchmark::State& state) {
    const World world;
    const NavLayout layout = FieldWithBoxes();
    // The layout is made once, outside the loop, so that just the baking and one query are timed.
    // Using the query's answer keeps the compiler from dropping the work.
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh(layout).Contains(Origin));
}
BENCHMARK(BakingANavMesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
