/*
 * Checks that a sprite made from a template is rendered once, when it is first needed, and leaves
 * no trace in the running world. The sitter counts its builds, uses the random source and carries
 * a component that must not wake, so a leak of any of these shows in the checks after drawing.
 */
#include "engine/core/Random.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/RenderedSprite.h"

namespace Engine {
namespace {

using namespace Testing;
using RenderedSpriteTest = DrawingTest;

class Alarm final : public Component {
protected:
    void OnCreate() override { ADD_FAILURE() << "a sitter woke"; }
};

TEST_F(RenderedSpriteTest, IsTakenOnceWhenFirstDrawnAndLeavesTheRunAlone) {
    int builds = 0;
    const Template sitter{
        "Sitter", [&](SceneObject& root) {
            ++builds;
            // Uses up a random number, which would shift the world's sequence unless the sprite
            // keeps its own or restores it.
            Random::Float();
            root.Add<Alarm>();
            root.Add<MeshRenderer>(MeshBuilder().Glow().Sphere(0.5f, Red, {0, 0.4f, 0}).Build());
            SceneObject& hidden = root.AddChild("Hidden");
            // Large enough to cover the ball if inactive children were drawn.
            hidden.Add<MeshRenderer>(MeshBuilder().Box(Vec3(2), Green).Build());
            hidden.SetActive(false);
        }};
    const SpritePtr sprite = RenderedSprite(sitter, {.width = 64, .height = 64});
    Draw();
    EXPECT_EQ(builds, 0);

    // On a material, the picture is asked for in the middle of a frame.
    AddCard(Blue, {0, 0, 4});
    const MeshRenderer& poster = AddCard(White, {0, 0, 3}, Blend::Alpha);
    poster.material->texture = sprite->texture;
    // A copy taken before the sprite is built; both must still give the same bits afterwards.
    RandomSource expected = world.random;
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        EXPECT_TRUE(IsNear(Seen({0, 0.4f, 3}), Red));
        // The ball sits above the middle, so this spot is transparent and the blue card shows
        // through. A picture drawn upside down would fail here.
        EXPECT_TRUE(IsNear(Seen({0, -0.4f, 3}), Blue));
    }
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(world.random.Bits(), expected.Bits());
    // The poster was the last component added, so a gap in the numbers would mean that the
    // sitter's components had used some.
    EXPECT_EQ(world.AddRoot("Next").Add<Camera>().InstanceId(), poster.InstanceId() + 1);

    int edgePixels = 0;
    for (const Pixel pixel : sprite->texture->Pixels().pixels) {
        // Only partly transparent pixels matter here: their colour must stay full red and leave
        // the fading to alpha.
        if (pixel.a == 0 || pixel.a == 255) continue;
        ++edgePixels;
        EXPECT_GE(pixel.r, 250) << "the edge has a dark fringe";
    }
    // Without this, a picture with no soft edge would pass the loop above unchecked.
    EXPECT_GT(edgePixels, 20);
}

}  // namespace
}  // namespace Engine
