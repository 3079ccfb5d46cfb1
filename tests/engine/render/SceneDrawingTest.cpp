/*
 * Draws small scenes and reads single pixels back to check blending, visibility, culling, mesh
 * swapping, sky, haze, camera textures and the overlay. Tests place plain coloured shapes, call
 * Draw, and ask what is seen at a world point or a pixel. The picture does not change until the
 * next Draw, so changes to the scene need another one.
 */
#include "engine/render/DrawingTest.h"
#include "engine/render/Environment.h"
#include "engine/render/Overlay.h"

namespace Engine {
namespace {

using namespace Testing;
using SceneDrawingTest = DrawingTest;

constexpr Color Horizon = Sky{}.horizon;

TEST_F(SceneDrawingTest, TranslucentThingsBlendFromFarToNearBehindWhatIsOpaque) {
    // From the far side, blue plus half green is (0, 0.5, 1), and half red over that is (0.5,
    // 0.25, 0.5). The cards are added nearest first, so drawing in order of creation would give
    // another colour. White lies behind the opaque blue and must not show.
    AddCard(Red.WithAlpha(0.5f), {0, 0, 5});
    AddCard(Green.WithAlpha(0.5f), {0, 0, 6}, Blend::Additive);
    AddCard(Blue, {0, 0, 7});
    AddCard(White, {0, 0, 8}, Blend::Alpha);
    Draw();
    EXPECT_TRUE(IsNear(Seen({0, 0, 5}), {0.5f, 0.25f, 0.5f, 1}));
}

TEST_F(SceneDrawingTest, OnlyEnabledRenderersOnTheCamerasLayersAreSeen) {
    constexpr Layer Hidden{5, "Hidden"};
    camera.layers = LayerMask::All().Without(Hidden);
    // The three red cards stand in front of the green one, and each is ruled out for a different
    // reason.
    AddCard(Red, {0, 0, 3}).Object().layer = Hidden;
    AddCard(Red, {0, 0, 4}).SetEnabled(false);
    AddCard(Red, {0, 0, 5}).Object().Destroy();
    AddCard(Green, {0, 0, 6});
    // Gives the destroyed card a frame to go before the picture is taken.
    Step();
    Draw();
    EXPECT_TRUE(IsNear(Seen({0, 0, 6}), Green));
}

TEST_F(SceneDrawingTest, BacksAreHiddenUnlessBillboardedAndMirroringKeepsTheFront) {
    const MeshBuilder card = MeshBuilder().Glow().Quad({1, 1}, Red);
    Add(card, {-2, -1, 6}).Object().SetRotation(Euler(0, 180, 0));
    // A negative scale reverses the winding of the triangles, so without a correction the front
    // would be culled as a back.
    Add(card, {0, -1, 6}).Object().SetLocalScale({-1, 1, 1});
    MeshRenderer& billboard = Add(card, {2, -1, 6});
    billboard.Object().SetRotation(Euler(0, 180, 0));
    billboard.facesCamera = true;
    Draw();
    EXPECT_TRUE(IsNear(Seen({-2, -1, 6}), Horizon));
    EXPECT_TRUE(IsNear(Seen({0, -1, 6}), Red));
    EXPECT_TRUE(IsNear(Seen({2, -1, 6}), Red));
}

TEST_F(SceneDrawingTest, ADistantMeshStandsInFromItsDistanceOn) {
    const MeshBuilder ball = MeshBuilder().Glow().Sphere(0.5f, Red);
    const MeshPtr distantBall = MeshBuilder().Glow().Sphere(0.5f, Green).Build();
    // The camera is at the origin, so these are about 4.6 and 5.1 away, one on each side of the
    // limit.
    for (const Vec3 position : {Vec3(-1, 0, 4.5f), Vec3(1, 0, 5)}) {
        MeshRenderer& renderer = Add(ball, position);
        renderer.distantMesh = distantBall;
        renderer.distantFrom = 5;
    }
    Draw();
    EXPECT_TRUE(IsNear(Seen({-1, 0, 4.5f}), Red));
    EXPECT_TRUE(IsNear(Seen({1, 0, 5}), Green));
}

TEST_F(SceneDrawingTest, NoPartOfALargeMeshIsMissingAtAnyYaw) {
    MeshBuilder ring;
    // One ball every 10 degrees. The yaws and side angles below are multiples of 10 too, so each
    // sample hits the centre of a ball.
    for (float yaw = 0; yaw < 360; yaw += 10)
        ring.Glow().Sphere(0.6f, Red, Euler(0, yaw, 0) * Vec3(0, 0, 10));
    // Balls and ground form a single mesh around the camera, much of it behind the view whichever
    // way the camera turns.
    Add(ring.Plane({60, 60}, Green, {0, -3, 0}), Origin);
    for (float yaw = 0; yaw < 360; yaw += 50) {
        camera.Object().SetRotation(Euler(0, yaw, 0));
        Draw();
        for (const float side : {-20, 0, 20})
            EXPECT_TRUE(IsNear(Seen(Euler(0, yaw + side, 0) * Vec3(0, 0, 10)), Red));
        // Pixels count up from the bottom, so this one is low in the picture, where the ground is.
        EXPECT_TRUE(IsNear(ColorAt(picture, {100, 10}), Green));
    }
}

TEST_F(SceneDrawingTest, TheNewestEnvironmentGivesTheSkyAndTheHaze) {
    // Wide enough to take in the sky point below, which is 45 degrees up.
    camera.fieldOfView = 100;
    world.AddRoot("Old").Add<Environment>();
    world.AddRoot("New").Add<Environment>().sky = {
        .zenith = Green, .horizon = Blue, .hazeStart = 10, .hazeEnd = 30, .hazeStrength = 1};
    Add(MeshBuilder().Glow().Plane({900, 900}, Red), {0, -8, 0});
    Draw();
    EXPECT_TRUE(IsNear(Seen({0, 10, 10}), Green));
    EXPECT_TRUE(IsNear(Seen({0, -8, 9}), Red));
    // Haze follows the distance ahead, not the slanted one: (20 - 10) / (30 - 10) is half way from
    // red to blue. The point at 9 is nearer than the start, though 12 away in a straight line.
    EXPECT_TRUE(IsNear(Seen({0, -8, 20}), {0.5f, 0, 0.5f, 1}, 0.04f));
    EXPECT_TRUE(IsNear(Seen({0, -8, 60}), Blue));
}

TEST_F(SceneDrawingTest, ACameraDrawsIntoItsTextureOnlyWhileActive) {
    SceneObject& scope = world.AddRoot("Scope");
    scope.SetRotation(Euler(0, 180, 0));
    // The second camera looks back along -z and draws into this texture, not onto the screen.
    const TexturePtr view = scope.Add<Camera>().target = std::make_shared<Texture>(32, 32);
    // Covers heights 0 to 2, so it fills the upper half of the second camera's view and leaves sky
    // below.
    MeshRenderer& behind = AddCard(Red, {0, 1, -2});
    AddCard(White, {0, 0, 3}).material->texture = view;
    Draw();
    EXPECT_TRUE(IsNear(Seen({0, 0.5f, 3}), Red));
    EXPECT_TRUE(IsNear(Seen({0, -0.5f, 3}), Horizon));

    scope.SetActive(false);
    behind.material->color = Green;
    Draw();
    // The texture keeps its last picture, so the card's new green does not appear.
    EXPECT_TRUE(IsNear(Seen({0, 0.5f, 3}), Red));
}

TEST_F(SceneDrawingTest, TheOverlayIsUprightClippedAndFollowsEditsAndResizes) {
    Bitmap stripes(1, 8, ToPixel(Blue));
    // Row 0 is the top of the bitmap, so red belongs in the upper half.
    for (int row = 0; row < 4; ++row) stripes.At(0, row) = ToPixel(Red);
    const auto texture = std::make_shared<Texture>(stripes);
    Overlay::Filling().Add([&](Overlay& overlay) {
        overlay.AddRect(texture, {{0, 0}, {300, 100}}, White);
        // Affects what is added after it: the green square shrinks to 50 by 40, while the stripes
        // stay whole.
        overlay.SetClip(Rect{{0, 0}, {50, 40}});
        overlay.AddRect(nullptr, {{0, 0}, {100, 100}}, Green.WithAlpha(0.5f));
    });
    Draw();
    EXPECT_TRUE(IsNear(ColorAt(picture, {25, 80}), Red));
    EXPECT_TRUE(IsNear(ColorAt(picture, {75, 20}), Blue));
    // Half green over the blue stripe. The two points above lie outside the clip, one too high and
    // one too far right.
    EXPECT_TRUE(IsNear(ColorAt(picture, {25, 20}), {0, 0.5f, 0.5f, 1}));

    texture->Edit() = Bitmap(1, 8, ToPixel(Green));
    world.screenSize = {300, 100};
    Draw();
    // At x = 290 this lies beyond the old width of 200, so it needs both the new size and the new
    // pixels.
    EXPECT_TRUE(IsNear(ColorAt(picture, {290, 80}), Green));
}

}  // namespace
}  // namespace Engine
