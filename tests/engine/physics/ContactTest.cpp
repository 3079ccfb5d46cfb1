/*
 * Checks which colliders report each other, how often, and what a callback may do while a hit is
 * being handled. Objects come from the fixture with a recorder attached; stepping the world fills
 * the recorders, and the tests then compare the names in them. Balls often fly at 60 units a
 * second, about one unit per frame and five times their own width, so hits depend on the path
 * between two positions.
 */
#include <stdexcept>

#include "engine/physics/PhysicsFixture.h"

namespace Testing {
namespace {

using namespace Engine;

using ContactTest = PhysicsFixture;

TEST_F(ContactTest, AFastProjectileHitsAWalkingCapsuleOnceEveryTime) {
    for (int shot = 0; shot < 200; ++shot) {
        const Vec3 aim{world.random.Float(-0.4f, 0.4f), world.random.Float(0.5f, 1.5f), 0};
        const float range = world.random.Float(12, 15);
        const float walkPerFrame = 3 * FrameSeconds;
        // The walker starts as far to the left as it walks during the ball's flight. For a range
        // of 12 the ball needs 0.2 seconds, so the walker starts at x = -0.6 and crosses x = 0 as
        // the ball arrives.
        SceneObject& walker = AddWalker("walker", {-3 * range / 60, 0, range});
        SceneObject& ball = AddBall(aim, {0, 0, 60});
        // Twenty frames carry the ball 20 units, past the longest range of 15, so a second report
        // of the same hit would show up in the lists.
        for (int frame = 0; frame < 20; ++frame) {
            walker.SetPosition(walker.Position() + Axis::Right * walkPerFrame);
            Step();
        }
        ASSERT_EQ(Heard(ball).contacts, Names{"walker"}) << "shot " << shot;
        ASSERT_EQ(Heard(walker).contacts, Names{"ball"});
        walker.Destroy();
        ball.Destroy();
    }
}

TEST_F(ContactTest, APairIgnoredFromItsCallbackFliesOnUnchangedAndHitsWhatIsBehind) {
    AddWalker("first", {0, 0, 5});
    AddWalker("second", {0, 0, 20});
    SceneObject& ball = AddBall({0.2f, 1, 0}, {0, 0, 60});
    // The twin flies the same course 5 units to the side, where nothing stands. It shows where the
    // ball would be had it met nothing.
    SceneObject& twin = AddBall({5.2f, 1, 0}, {0, 0, 60});
    Heard(ball).onContact = [&](Collider& other) {
        if (other.Object().name == "first") Physics::IgnoreCollision(ball.Get<Collider>(), other);
    };

    RunFor(0.2f);
    EXPECT_EQ(Body(ball).Velocity(), Vec3(0, 0, 60));
    // After 0.2 seconds the ball is 12 units on and past the first walker. An ignored hit may cost
    // it neither speed nor way.
    EXPECT_TRUE(IsNear(ball.Position(), twin.Position() - Vec3(5, 0, 0)));
    RunFor(0.3f);
    // The first walker is still in the list, because the recorder notes the name before it runs
    // the callback that ignores the pair.
    EXPECT_EQ(Heard(ball).contacts, (Names{"first", "second"}));
}

TEST_F(ContactTest, AKinematicProjectileIsNotThereUntilItTurnsDynamic) {
    SceneObject& walker = AddWalker("walker", {0, 0, 5});
    SceneObject& trigger = AddTrigger({0, 1, 0});
    SceneObject& ball = AddBall({0, 1, 0});
    Body(ball).SetKinematic(true);
    Step(3);
    // The trigger is switched off first so that it cannot answer the ray in place of the walker.
    // The kinematic ball lies on the ray as well and must let it through.
    trigger.SetActive(false);
    EXPECT_EQ(Physics::Raycast({{0, 1, -5}, Axis::Forward}, 100)->collider, &walker.Get<Collider>());

    // The walker's front is at z = 4.5, so the ball now sits inside it and still reports nothing.
    ball.SetPosition({0, 1, 4.6f});
    Step(3);
    EXPECT_TRUE(Heard(ball).triggers.empty());
    EXPECT_TRUE(Heard(ball).contacts.empty());

    // The ball has to be dynamic before the impulse, as an impulse given to a kinematic body has
    // no effect.
    Body(ball).SetKinematic(false);
    Body(ball).AddImpulse({0, 0, 60});
    Step(3);
    EXPECT_EQ(Heard(ball).contacts, Names{"walker"});
}

TEST_F(ContactTest, CollidersMeetOnlyOnEachOthersLayers) {
    constexpr Layer Shots{5, "Shots"};
    SceneObject& slow = AddBall({0, 0, 0.05f}, {0, 0, 10});
    SceneObject& fast = AddBall(Origin, {0, 0, 60});
    SceneObject& ahead = AddBall({0, 0, 9});
    slow.layer = ahead.layer = Shots;
    // Refusal by one side is enough: the other two balls keep their default mask. Both lie in the
    // fast ball's way, one overlapping it from the start and one at z = 9, within the 18 units it
    // flies.
    fast.Get<Collider>().collidesWith = LayerMask::All().Without(Shots);
    RunFor(0.3f);
    EXPECT_TRUE(Heard(fast).contacts.empty());
    EXPECT_EQ(Body(fast).Velocity(), Vec3(0, 0, 60));
}

TEST_F(ContactTest, ACallbackMayChangeTheSceneAndThrow) {
    SceneObject& target = AddRecorded("target", {0, 0, 3});
    target.Add<BoxCollider>();
    SceneObject& holder = world.AddRoot("holder");
    holder.SetPosition({7, 0, 0});
    SceneObject& ball = AddBall(Origin, {0, 0, 20});
    Ref<SceneObject> piece;
    // The callback does in one go what a game might do on a hit: add a body, reparent and push the
    // ball, switch off and destroy the target, and then fail. The physics step has to survive all
    // of it.
    Heard(target).onContact = [&](Collider&) {
        piece = AddBall({0, 5, 0}, {0, 1, 0});
        ball.SetParent(&holder);
        Body(ball).AddImpulse({0, 0, 5});
        target.SetActive(false);
        target.Destroy();
        throw std::runtime_error("broken");
    };

    RunFor(0.5f);
    // The exception ends up in the log and does not stop the step: the ball still hears of the
    // target, although that was destroyed.
    EXPECT_EQ(std::exchange(log.errors, {}), Names{"broken"});
    EXPECT_EQ(Heard(ball).contacts, Names{"target"});
    // The speed is 20 plus the added 5, with no bounce from the target that is gone. The new
    // parent stands at x = 7, yet the ball stays at x = 0 in the world.
    EXPECT_EQ(Body(ball).Velocity(), Vec3(0, 0, 25));
    EXPECT_NEAR(ball.Position().x, 0, 1e-3f);
    EXPECT_GT(piece->Position().y, 5.2f);
}

TEST_F(ContactTest, AProjectileDestroyedByAHitHitsNothingMoreInALongFrame) {
    AddWalker("first", {0, 0, 2});
    SceneObject& second = AddWalker("second", {0, 0, 4});
    SceneObject& ball = AddBall({0, 1, 0}, {0, 0, 60});
    Heard(ball).onContact = [&](Collider& other) {
        // With the pair ignored the first walker does not stop the ball, so the destruction alone
        // has to keep it from the second.
        Physics::IgnoreCollision(ball.Get<Collider>(), other);
        ball.Destroy();
    };
    // In this one frame the ball would fly 6 units, past both walkers.
    world.Step(0.1f);
    EXPECT_TRUE(Heard(second).contacts.empty());
}

TEST_F(ContactTest, ATriggerReportsAStandingBodyAgainWhenReactivatedOrMoved) {
    SceneObject& walker = AddWalker("walker", Origin);
    SceneObject& trigger = AddTrigger({0.75f, 0, 0.75f});
    SceneObject& holder = AddRecorded("holder", {3.3f, 0, 1.7f});
    // The cases run in order on the same objects, and each starts from where the one before left
    // them. Moving the trigger or switching it on makes it report a body inside it again; moving
    // the body within it does not.
    const struct {
        const char* change;
        Action apply;
        std::size_t entries;
    } cases[] = {
        {"only their bounds overlap", [] {}, 0},
        {"grown", [&] { trigger.Get<SphereCollider>().SetRadius(1); }, 1},
        {"left alone", [] {}, 0},
        {"put where it is", [&] { trigger.SetPosition(trigger.Position()); }, 0},
        {"given a parent", [&] { trigger.SetParent(&holder); }, 0},
        {"the body moves within it",
         [&] {
             walker.SetPosition({0.1f, 0, 0});
         },
         0},
        {"off and on in one frame", [&] { trigger.SetActive(false), trigger.SetActive(true); }, 1},
        {"moved but still overlapping",
         [&] {
             trigger.SetPosition({-0.3f, 0, 0});
         },
         1},
        {"moved away",
         [&] {
             trigger.SetPosition({9, 0, 0});
         },
         0},
        {"moved back", [&] { trigger.SetPosition(Origin); }, 1},
        {"off", [&] { trigger.SetActive(false); }, 0},
        {"on", [&] { trigger.SetActive(true); }, 1},
        {"the body leaves",
         [&] {
             walker.SetPosition({0, 0, 5});
         },
         0},
        {"the body returns",
         [&] {
             walker.SetPosition({0, 0, 1});
         },
         1},
    };
    for (const auto& [change, apply, entries] : cases) {
        apply();
        Step(5);
        // Emptying the lists makes each case count its own entries alone. The expected list holds
        // the name `entries` times, so it is empty for 0.
        EXPECT_EQ(std::exchange(Heard(walker).triggers, {}), Names(entries, "trigger")) << change;
        EXPECT_EQ(std::exchange(Heard(trigger).triggers, {}), Names(entries, "walker")) << change;
    }
}

TEST_F(ContactTest, TriggersStopNothingAndSceneryMeetsOnlyBodies) {
    SceneObject& ground = AddGround();
    // The walker is sunk 0.1 into the ground and the trigger reaches into it too, but the ground
    // hears of neither. The ball passes above the ground and through the trigger without losing
    // speed.
    AddWalker("walker", {5, -0.1f, 0});
    AddTrigger({0, 0.2f, 3});
    SceneObject& ball = AddBall({0, 0.3f, 0}, {0, 0, 10});
    RunFor(0.6f);
    EXPECT_EQ(Heard(ball).triggers, Names{"trigger"});
    EXPECT_EQ(Body(ball).Velocity(), Vec3(0, 0, 10));
    EXPECT_TRUE(Heard(ground).triggers.empty());
    EXPECT_TRUE(Heard(ground).contacts.empty());
}

}  // namespace
}  // namespace Testing
