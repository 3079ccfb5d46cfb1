/*
 * Checks particle systems, trails and lines by what they hand to the draw queue as well as by
 * their particle counts. A test adds one renderer to an object, runs the world for a known time
 * and compares the drawn box with one worked out by hand. The queue is a member of the fixture, so
 * its contents can still be read after the box has been returned.
 */
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/DrawQueue.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

using Testing::IsNear;

class ParticleTest : public Testing::WorldTest {
protected:
    SceneObject& object = world.AddRoot("Emitter");
    DrawQueue queue;

    /// The box round what a camera looking along +z is given to draw.
    Bounds Drawn(const Renderer& renderer) {
        queue.Begin({.position = {0, 0, -1000}});
        queue.Collect(renderer);
        // The box is that of the first item; a renderer that queued nothing gives an empty default
        // box.
        return queue.Items().empty() ? Bounds{} : queue.Items().front().bounds;
    }
};

TEST_F(ParticleTest, ABurstComesAfterItsDelayEndsByItselfAndLeavesTheRunsDrawsAlone) {
    // A copy of the world's generator, taken before the system exists. If the particles drew from
    // the run's own generator, the next bits of the two would differ at the end.
    RandomSource untouched = world.random;
    auto& system = object.Add<ParticleSystem>(
        ParticleSettings{.burst = 12, .delay = 0.25f, .lifetime = {0.5f, 0.8f}, .speed = {1, 2}});
    // At 0.2 seconds the delay of 0.25 is not over. At 0.4 the burst is 0.15 old and the shortest
    // life is 0.5, so all 12 live. At 1.1 the longest life has ended, at 0.25 + 0.8 = 1.05.
    RunFor(0.2f);
    EXPECT_EQ(system.ParticleCount(), 0);
    RunFor(0.2f);
    EXPECT_EQ(system.ParticleCount(), 12);
    EXPECT_FALSE(system.IsEmitting());
    RunFor(0.7f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(world.random.Bits(), untouched.Bits());
}

TEST_F(ParticleTest, ALoopKeepsItsRateAtAnyFrameRateUntilAStopReachesItFromAbove) {
    const ParticleSettings loop{.rate = 50, .looping = true, .lifetime = 1};
    auto& parent = object.Add<ParticleSystem>(loop);
    auto& child = object.AddChild("Smoke").Add<ParticleSystem>(loop);
    for (const int framesPerSecond : {12, 240}) {
        // Both rates run for two seconds. At 50 particles a second, each living one second, the
        // count settles at 50.
        for (int i = 0; i < 2 * framesPerSecond; ++i) world.Step(1.0f / static_cast<float>(framesPerSecond));
        EXPECT_NEAR(child.ParticleCount(), 50, 1);
    }
    // Stopping the parent also stops the child, but living particles finish their lives. Half a
    // second later the younger half, 25, is left, and after 1.1 seconds none. Play reaches the
    // child in the same way.
    parent.Stop();
    RunFor(0.5f);
    EXPECT_NEAR(child.ParticleCount(), 25, 1);
    RunFor(0.6f);
    EXPECT_EQ(parent.ParticleCount() + child.ParticleCount(), 0);
    parent.Play();
    RunFor(0.5f);
    EXPECT_NEAR(child.ParticleCount(), 25, 1);
}

// The turn of -90 degrees about z points the upward flight along +x, where speed 3 at scale 2
// gives 6 units in a second. Gravity falls by half of 4, doubled by the scale to 4, along the
// world's y. With a drag of 1 the flight shrinks to 6 * (1 - 1/e) = 3.793 and the fall to 8/e =
// 2.943.
TEST_F(ParticleTest, FlightTurnsAndScalesWithTheObjectButGravityPullsDownInTheWorld) {
    struct Case {
        ParticleSpace space;
        float drag;
        Vec3 expected;
    };
    // At scale 2, a speed of 3 and a gravity of 4, for a second; the object then moves 10 along z.
    for (const Case& c :
         {Case{ParticleSpace::Local, 0, {6, -4, 10}}, Case{ParticleSpace::World, 0, {6, -4, 0}},
          Case{ParticleSpace::World, 1, {3.793f, -2.943f, 0}}}) {
        SceneObject& emitter = world.AddRoot("Emitter");
        emitter.SetLocalRotation(Euler(0, 0, -90));
        emitter.SetLocalScale(2);
        auto& system = emitter.Add<ParticleSystem>(ParticleSettings{
            .burst = 1, .lifetime = 2, .space = c.space, .speed = 3, .gravity = 4, .drag = c.drag});
        RunFor(1);
        // The emitter moves after the flight: particles in local space go along to z = 10, those
        // in world space stay at 0.
        emitter.SetPosition({0, 0, 10});
        EXPECT_TRUE(IsNear(Drawn(system).Center(), c.expected, 0.01f));
    }
}

TEST_F(ParticleTest, SizeAndARewrittenGradientShowOnLivingParticles) {
    auto& system = object.Add<ParticleSystem>(ParticleSettings{
        .burst = 1,
        .size = 2,
        .sizeOverLifetime = {{{0, 0}, {1, 1}}},
        .colorOverLifetime = Gradient{{{White, 0}, {Rgb(0xff0000), 0.25f}}, {{1, 0}, {0, 1}}}});
    // Three quarters through its life the particle has a size of 2 * 0.75 = 1.5 and an alpha of
    // 0.25, which is 64 out of 255.
    RunFor(0.75f);
    // The gradient is changed on the component while the particle lives. The particle is past this
    // last key at 0.25, so it must show the new blue unmixed.
    system.colorOverLifetime->colorKeys.back().color = Rgb(0x0000ff);
    EXPECT_TRUE(IsNear(Drawn(system).Size(), {1.5f, 1.5f, 0}));
    EXPECT_EQ(queue.Loose().vertices.front().color, (Pixel{0, 0, 255, 64}));
}

TEST_F(ParticleTest, ATrailReachesBackItsTimeAndForgetsWhatCameBeforeItWasEnabled) {
    auto& trail = object.Add<TrailRenderer>();
    trail.seconds = 0.5f;
    // One unit per frame makes positions and frames the same number: half a second is 30 frames,
    // so after 100 frames the trail reaches from 100 back to 70.
    const auto fly = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            object.SetPosition(object.Position() + Axis::Right);
            Step();
        }
    };
    fly(100);
    EXPECT_NEAR(Drawn(trail).min.x, 70, 0.01f);
    EXPECT_NEAR(Drawn(trail).max.x, 100, 0.01f);
    trail.SetEnabled(false);
    trail.SetEnabled(true);
    fly(3);
    // The object stood at 100 when the trail was enabled again. The trail starts with the first
    // frame after that, at 101, and is not joined to the old place.
    EXPECT_NEAR(Drawn(trail).min.x, 101, 0.01f);
}

TEST_F(ParticleTest, ALineHasItsWidthEvenWhereItRunsStraightAtTheCamera) {
    auto& line = object.Add<LineRenderer>(RibbonStyle{.startWidth = 0.5f, .endWidth = 0.5f});
    Drawn(line);
    EXPECT_TRUE(queue.Items().empty());
    // The doubled first point makes a piece of no length, and the rest runs parallel to the view.
    // Neither gives a sideways direction by itself, yet the ribbon must come out 0.5 wide.
    line.points = {{0, 0, 0}, {0, 0, 0}, {0, 0, 4}};
    EXPECT_TRUE(IsNear(Drawn(line).Size(), {0.5f, 0, 4}));
}

}  // namespace
}  // namespace Engine
