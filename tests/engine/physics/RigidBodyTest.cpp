/*
 * Checks how bodies move: forces, launches from a parent, bounces, resting and the motion shown
 * between physics steps. Physics advances in fixed steps of 0.02 seconds whatever the frame rate,
 * which is where several of the expected numbers and tolerances come from. Balls start without
 * gravity, so a test that needs it switches it on.
 */
#include "engine/core/Time.h"
#include "engine/physics/PhysicsFixture.h"

namespace Testing {
namespace {

using namespace Engine;

using RigidBodyTest = PhysicsFixture;

TEST_F(RigidBodyTest, AForceActsForOneStepAndAnExplosionFadesWithDistance) {
    SceneObject& pushed = AddBall(Origin);
    Body(pushed).mass = 0.5f;
    Body(pushed).AddForce({0, 0, 500});
    SceneObject& near = AddBall({25, 0, 0});
    SceneObject& beyond = AddBall({-101, 0, 0});
    for (SceneObject* piece : {&near, &beyond}) Body(*piece).AddExplosionForce(300, Origin, 100);

    RunFor(0.5f);
    // A force of 500 on a mass of 0.5 for one step of 0.02 seconds gives 500 / 0.5 * 0.02 = 20.
    // Half a second of further steps must not add more.
    EXPECT_TRUE(IsNear(Body(pushed).Velocity(), {0, 0, 20}));
    // At 25 of a radius of 100 three quarters of the blast remain: 300 * 0.75 * 0.02 = 4.5. The
    // other ball is at 101, just out of reach.
    EXPECT_TRUE(IsNear(Body(near).Velocity(), {4.5f, 0, 0}));
    EXPECT_TRUE(IsNear(Body(beyond).Velocity(), Origin));
}

TEST_F(RigidBodyTest, ALaunchedBodyLeavesFromWhereItsParentCarriedIt) {
    SceneObject& launcher = world.AddRoot("launcher");
    SceneObject& ball = AddBall({0, 0, 1});
    Body(ball).SetKinematic(true);
    // This push is lost, because the body is kinematic; the ball must not rise after its launch.
    Body(ball).AddImpulse({0, 50, 0});
    ball.SetParent(&launcher);
    Step(3);

    // The turn carries the ball from (0, 0, 1) to (1, 0, 0), and the launch has to start there.
    launcher.SetRotation(Euler(0, 90, 0));
    Body(ball).SetKinematic(false);
    Body(ball).AddImpulse({10, 0, 0});
    Step(3);
    // A flying body no longer follows its parent, so neither this move nor the later change of
    // parent may disturb the flight.
    launcher.SetPosition({0, 0, -4});
    Step(3);
    ball.SetParent(nullptr);
    Step(54);
    // The 60 frames since the launch make one second at speed 10, from x = 1 to 11. The tolerance
    // is about one physics step, 10 * 0.02 = 0.2.
    EXPECT_TRUE(IsNear(ball.Position(), {11, 0, 0}, 0.21f));

    // Placing a flying body moves it but leaves its velocity: six frames later it is one unit
    // further along x.
    ball.SetPosition({0, 8, 0});
    Step(6);
    EXPECT_TRUE(IsNear(ball.Position(), {1, 8, 0}, 0.21f));
}

TEST_F(RigidBodyTest, MotionIsShownSmoothlyBetweenSteps) {
    SceneObject& ball = AddBall(Origin, {0, 0, 10});
    // At a tenth of the speed one physics step spans 12 frames. Without smoothing the ball would
    // stand still for 11 of them and then jump.
    Time::SetScale(0.1f);
    Step(30);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = ball.Position().z;
        Step();
        ASSERT_NEAR(ball.Position().z - before, 10 * Time::Delta(), 1e-4f);
    }
}

TEST_F(RigidBodyTest, AFastBodyKeepsItsBounceAndFacesItsFlightUntilThen) {
    AddGround();
    for (int shot = 0; shot < 20; ++shot) {
        // The random height makes the ball meet the ground at varying points within a step, and
        // the spacing along x keeps the shots apart.
        SceneObject& ball = AddBall({shot * 5.3f, world.random.Float(4, 6), 0}, {0, -40, 40});
        RigidBody& body = Body(ball);
        body.bounciness = 0.5f;
        body.friction = 0;
        body.facesVelocity = true;
        // Four frames bring it down by 2.7 units, so it is still in the air from the lowest start.
        // Sixteen make 10.7, enough to land from the highest.
        Step(4);
        EXPECT_TRUE(IsNear(ball.Forward(), Normalized({0, -1, 1})));
        Step(12);
        // A bounciness of 0.5 turns 40 down into 20 up, and without friction the 40 along z
        // remain. The hit also clears the facing flag.
        EXPECT_TRUE(IsNear(body.Velocity(), {0, 20, 40}, 1)) << "shot " << shot;
        EXPECT_FALSE(body.facesVelocity);
        EXPECT_EQ(Heard(ball).contacts, Names{"ground"});
    }
}

TEST_F(RigidBodyTest, ABodyRestsOnItsScaledAndOffsetColliderAndShrinksToNothing) {
    AddGround();
    SceneObject& ball = AddBall({3, 3, 20});
    Body(ball).useGravity = true;
    ball.Get<SphereCollider>().SetRadius(0.005f);
    ball.Get<Collider>().center = {0, 0.01f, 0};
    // At scale 60 the radius is 0.3 and the centre lies 0.6 above the object. The bottom is thus
    // 0.3 above the object's position, which comes to rest at y = -0.3.
    ball.SetLocalScale(60);
    RunFor(2);
    EXPECT_TRUE(IsNear(ball.Position(), {3, -0.3f, 20}, 0.05f));

    // The scale goes down to exactly 0 in steps of one per frame. The ball must stay near the
    // ground even when its collider has no size left.
    for (int scale = 59; scale >= 0; --scale) {
        ball.SetLocalScale(static_cast<float>(scale));
        Step();
    }
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(ball.Position(), {3, 0, 20}, 0.7f));
}

// A fixture that a test can create itself, so that several worlds can be run in turn and compared.
// It needs an empty TestBody because the base class is abstract, and nothing calls SetUp on it.
struct Bounces : PhysicsFixture {
    void TestBody() override {}

    Vec3 PlaceAfterTwoSeconds(int framesPerSecond) {
        AddGround();
        // Standing 0.2 off the ball's line, the walker is struck off centre, so the flight also
        // turns sideways.
        AddWalker("walker", {0.2f, 0, 8});
        SceneObject& ball = AddBall({0, 1, 0}, {0, 2, 20});
        Body(ball).useGravity = true;
        Body(ball).bounciness = 0.4f;
        Body(ball).drag = 0.3f;
        for (int frame = 0; frame < 2 * framesPerSecond; ++frame) world.Step(1.0f / framesPerSecond);
        return ball.Position();
    }
};

TEST(FrameRateTest, ABouncingFlightIsTheSameAtAnyFrameRate) {
    const Vec3 expected = Bounces().PlaceAfterTwoSeconds(60);
    // The same rate twice must agree to the last bit; other rates may differ by the tolerance of
    // IsNear. Each temporary fixture is gone before the next statement creates another.
    EXPECT_EQ(Bounces().PlaceAfterTwoSeconds(60), expected);
    EXPECT_TRUE(IsNear(Bounces().PlaceAfterTwoSeconds(30), expected));
    EXPECT_TRUE(IsNear(Bounces().PlaceAfterTwoSeconds(144), expected));
}

}  // namespace
}  // namespace Testing
