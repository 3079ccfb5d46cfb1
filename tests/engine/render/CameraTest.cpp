/*
 * Checks that the camera's conversions between viewport, screen and world undo each other, and
 * that a change of window shape does not cut off what was visible before. The camera reads the
 * world's screen size when asked, so a test can resize between two calls.
 */
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

using Testing::IsNear;
using CameraTest = Testing::WorldTest;

TEST_F(CameraTest, ARayThroughAPixelLeadsBackToIt) {
    SceneObject& eye = world.AddRoot("Eye");
    eye.SetPosition({1, 2, 3});
    eye.SetRotation(Euler(20, 130, 5));
    const Camera& camera = eye.Add<Camera>();

    EXPECT_TRUE(IsNear(camera.ViewportPointToRay({0.5f, 0.5f}).direction, eye.Forward()));
    EXPECT_GT(glm::dot(camera.ViewportPointToRay({1, 1}).direction, eye.Right()), 0);
    EXPECT_GT(glm::dot(camera.ViewportPointToRay({1, 1}).direction, eye.Up()), 0);
    // Goes out along the ray and back to the screen; z is left out of the comparison because it is
    // no pixel coordinate.
    const Vec3 pixel = camera.WorldToScreen(camera.ScreenPointToRay({40, 900}).At(10));
    EXPECT_TRUE(IsNear({pixel.x, pixel.y, 0}, {40, 900, 0}, 0.05f));
    // A negative z is how a caller can tell that a point lies behind the camera.
    EXPECT_LT(camera.WorldToScreen(eye.Position() - eye.Forward()).z, 0);
}

TEST_F(CameraTest, EveryWindowShowsAllThatAPhoneDoes) {
    const Camera& camera = world.AddRoot("Eye").Add<Camera>();
    const Vec3 corner = camera.ViewportPointToRay({0.999f, 0.999f}).At(10);
    for (const Vec2 size : {Vec2(200, 2000), Vec2(200, 200), Vec2(1920, 1080)}) {
        world.screenSize = size;
        const Vec2 share = Vec2(camera.WorldToScreen(corner)) / size;
        // In a window of another shape one axis keeps the corner at 0.999 while the other may have
        // room to spare, so the larger share is the one to compare.
        EXPECT_NEAR(std::max(share.x, share.y), 0.999f, 1e-3f) << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace Engine
