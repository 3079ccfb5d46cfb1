/*
 * Checks ray casts and sphere overlaps against colliders at known places. Most of the queries
 * follow a change to the scene without a step in between, so they must see moves, scaling,
 * destruction and reactivation at once.
 */
#include <array>

#include "engine/physics/PhysicsFixture.h"

namespace Testing {
namespace {

using namespace Engine;

using QueryTest = PhysicsFixture;

TEST_F(QueryTest, ARayFindsTheNearestColliderAsTheSceneIsNow) {
    AddGround();
    SceneObject& far = AddWalker("far", {0, 0, 40});
    SceneObject& near = AddWalker("near", {9, 0, 10});
    SceneObject& trigger = AddTrigger({0, 1, 5});
    trigger.layer = NoRaysLayer;
    const Ray ray{{0, 1, 0}, Axis::Forward};
    const auto distance = [&](LayerMask layers = DefaultRayLayers) {
        // A miss turns into -1, which no real hit can give.
        return Physics::Raycast(ray, 100, layers).value_or(RayHit{.distance = -1}).distance;
    };
    constexpr float Tolerance = 0.02f;

    // The far capsule has a radius of 0.5, so its front is at 39.5 and a ray of 39 falls short.
    // The trigger, with its front at 4.5, is on a layer that rays skip unless asked for all
    // layers.
    EXPECT_NEAR(distance(), 39.5f, Tolerance);
    EXPECT_FALSE(Physics::Raycast(ray, 39));
    EXPECT_NEAR(distance(LayerMask::All()), 4.5f, Tolerance);
    Step(2);
    near.SetPosition({0, 0, 10});
    EXPECT_NEAR(distance(), 9.5f, Tolerance);
    // Doubling the scale doubles the radius to 1, which brings the front from 9.5 to 9.
    near.SetLocalScale(2);
    EXPECT_NEAR(distance(), 9, Tolerance);
    near.SetPosition(Origin);
    EXPECT_NEAR(distance(), 39.5f, Tolerance) << "the ray starts inside the near one";
    far.Destroy();
    EXPECT_EQ(distance(), -1);

    // The ray sinks by 1 for each 5 along z, so from a height of 4 it lands at z = 20.
    const auto down = Physics::Raycast({{3, 4, 0}, Normalized({0, -1, 5})}, 100);
    ASSERT_TRUE(down);
    EXPECT_TRUE(IsNear(down->point, {3, 0, 20}, 0.1f));
    EXPECT_TRUE(IsNear(down->normal, Axis::Up, Tolerance));
}

TEST_F(QueryTest, AnOverlapListsWhatFitsOldestFirst) {
    constexpr Layer Crowd{4, "Crowd"};
    AddGround();
    std::vector<SceneObject*> walkers;
    for (const float x : {5.4f, 5.6f, 1.0f, 2.0f, 3.0f, -1.0f}) {
        // At y = -1 the middle of a walker is level with the sphere's centre. Walker 0 reaches in
        // to 5.4 - 0.5 = 4.9 and counts, while walker 1 reaches 5.1 and does not.
        walkers.push_back(&AddWalker(std::to_string(walkers.size()), {x, -1, 0}));
        walkers.back()->layer = Crowd;
    }
    // Switching a walker off and on must not make it count as the newest.
    walkers[0]->SetActive(false);
    walkers[0]->SetActive(true);
    walkers[2]->Destroy();

    std::array<Ref<Collider>, 3> found;
    // Walkers 0, 3, 4 and 5 lie within reach but there is room for three, so the youngest is left
    // out. The ground is touched too and is kept out by the layer.
    ASSERT_EQ(Physics::OverlapSphere(Origin, 5, found, LayerMask::Only(Crowd)), 3);
    Names names;
    for (const auto& collider : found) names.push_back(collider->Object().name);
    EXPECT_EQ(names, (Names{"0", "3", "4"}));
}

}  // namespace
}  // namespace Testing
