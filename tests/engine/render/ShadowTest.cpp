/*
 * Checks where shadows fall, when they are refreshed and how rarely resting casters are redrawn.
 * The fixture looks straight down on white ground, so a point is shaded when its picture is darker
 * than lit white. The last test leaves pictures aside and feeds a draw queue to the caster
 * bookkeeping frame by frame.
 */
#include "engine/render/DrawQueue.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/Environment.h"
#include "engine/render/ShadowCasters.h"

namespace Engine {
namespace {

using namespace Testing;

constexpr int FramesToKeep = 8;

/// Looks down on white ground, where a shadow falls as far to the right as its caster is high.
class ShadowTest : public DrawingTest {
protected:
    Environment& environment = world.AddRoot("Weather").Add<Environment>();
    const MeshBuilder heavyBall = MeshBuilder().Detail(48).Sphere(1, Red);

    ShadowTest() {
        environment.lighting.toSun = {-1, 1, 0};
        environment.shadows = {Origin, 16};
        camera.Object().SetPosition({0, 20, 0});
        camera.Object().SetRotation(Euler(90, 0, 0));
        Add(MeshBuilder().Plane({100, 100}, White), Origin);
    }

    // With the sun at 45 degrees from the left, a ball at (0, 4, 0) darkens the ground at x = 4,
    // which the ball itself does not hide from above.
    bool IsShaded(float x, float z) const { return Seen({x, 0, z}).r < 0.85f; }
};

TEST_F(ShadowTest, ShadowsFollowWhatMovesVanishesOrIsLitAnew) {
    SceneObject& mover = Add(heavyBall, {0, 4, 0}).Object();
    SceneObject& fixture = Add(heavyBall, {0, 4, 5}).Object();
    Add(heavyBall, {0, 4, -5}).castsShadow = false;
    // Several frames in a row, so that the shadows are checked both when first drawn and once
    // nothing has moved for a while.
    for (int frame = 0; frame < FramesToKeep; ++frame) {
        Draw();
        EXPECT_TRUE(IsShaded(4, 0) && IsShaded(4, 5) && !IsShaded(4, -5)) << "frame " << frame;
    }

    // The mover goes from 0 to 3 and then to -4, so its shadow goes from 4 to 7 and then to 0.
    // Each time the old place must be lit again and the fixture's shadow must stay.
    for (const float x : {3, -4}) {
        const float before = mover.Position().x;
        mover.SetPosition({x, 4, 0});
        Draw();
        EXPECT_TRUE(IsShaded(x + 4, 0) && !IsShaded(before + 4, 0) && IsShaded(4, 5)) << "at " << x;
    }

    // Nothing has moved, but the light now comes from the right, so resting casters need new
    // shadows as well.
    environment.lighting.toSun = {1, 1, 0};
    Draw();
    EXPECT_TRUE(IsShaded(-4, 5) && !IsShaded(4, 5));

    fixture.Destroy();
    Step();
    Draw();
    EXPECT_FALSE(IsShaded(-4, 5));
}

TEST_F(ShadowTest, GroundDoesNotShadowItselfUnderALowSun) {
    // Less than 16 degrees above the ground, where a surface most easily shadows itself through
    // rounding.
    environment.lighting.toSun = {-1, 0.3f, 0.4f};
    Draw();
    // The ground is the one mesh in this test. The picture still held was taken with shadows on
    // and is copied before the next Draw replaces it.
    world.Find<MeshRenderer>()->receivesShadow = false;
    const Bitmap shadowed = picture;
    Draw();
    for (float x = 0; x < 200; ++x) ASSERT_TRUE(IsNear(ColorAt(shadowed, {x, x}), ColorAt(picture, {x, x})));
}

TEST_F(ShadowTest, WhatStandsStillIsDrawnOnceWhileOthersComeAndGo) {
    const MeshRenderer& statue = Add(heavyBall, Origin);
    const MeshRenderer& walker = Add(heavyBall, Origin);
    DrawQueue queue;
    ShadowCasters casters;
    int redraws = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // In each round of 20 frames the walker moves for 5, rests for 10 and is absent for 5.
        if (frame % 20 < 5) walker.Object().SetPosition({frame, 0, 0});
        queue.Begin({});
        queue.Collect(statue);
        if (frame % 20 < 15) queue.Collect(walker);
        redraws += casters.Update(queue);
    }
    // The one redraw is for the statue. If the walker's ten frames at rest were enough to count it
    // as still, its coming and going would add more.
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(casters.Still().size(), 1u);
}

}  // namespace
}  // namespace Engine
