/*
 * Builds the looping scenes over a meeting pair from models, flat pictures and particles. The
 * clouds and the disco ball are laid out from a root hung HangingHeight above the ground, so their
 * floor is at a negative y, while the magic circle counts from a root on the ground. Float gives
 * the clouds and the halo the same entrance and sway, and what must ignore the root's turning goes
 * on an upright child.
 */
#include "content/effects/EffectGroups.h"
#include "content/effects/EffectKit.h"
#include "content/effects/Flourishes.h"
#include "engine/render/MeshRenderer.h"

namespace Content::Fx {
namespace {

/// How far above the ground the game hangs the rain cloud and the disco ball.
constexpr float HangingHeight = 4;

MeshBuilder Cloud(Color top, Color belly, float glow) {
    return MeshBuilder()
        .Glow(glow)
        .Detail(14)
        .Ellipsoid({1.55f, 0.42f, 0.95f}, belly)
        .Sphere(0.82f, top, {-0.15f, 0.5f, 0})
        .Detail(12)
        .Sphere(0.62f, top, {0.75f, 0.32f, -0.15f})
        .Sphere(0.56f, top, {-1, 0.22f, -0.1f})
        .Sphere(0.42f, belly, {1.4f, 0.04f, 0})
        .Sphere(0.5f, belly, {-0.35f, 0.02f, -0.68f})
        .Sphere(0.44f, belly, {0.4f, 0, -0.7f})
        .Sphere(0.55f, top, {0.2f, 0.15f, 0.6f});
}

void Float(SceneObject& cloud) {
    PopIn(cloud, 0.5f);
    Bob(cloud, 0.15f, 1.1f);
}

void CloudRain(SceneObject& root) {
    // The colours are written inside the lambda, as AddModel takes a plain function that cannot
    // capture. Each colouring needs a mesh name of its own, since meshes are kept by name.
    Float(AddModel(root, "RainCloud", [] { return Cloud(Rgb(0x8c9cc9), Rgb(0x6c7aad), 0.1f); }));
    // Drops start at -0.3 and fall 5.2 * 0.7 = 3.64, to about -3.94, so they go out at the puddle,
    // which lies at 0.08 - 4 = -3.92.
    AddSprites(root, Picture("Drop"),
               {.rate = 46,
                .looping = true,
                .delay = 0.3f,
                .lifetime = 0.7f,
                .shape = EmitterShape::Box,
                .center = {0, -0.3f, 0},
                .extent = {1.35f, 0, 0.8f},
                .direction = -Axis::Up,
                .speed = 5.2f,
                .size = {0.26f, 0.36f},
                .facing = ParticleFacing::Motion});
    AddSprites(root, Picture("Bolt"),
               {.burst = 1,
                .duration = 1.7f,
                .looping = true,
                .delay = 0.6f,
                .lifetime = 0.45f,
                .center = {0, -0.75f, 0},
                .extent = {0.9f, 0, 0},
                .size = 1.2f,
                .sizeOverLifetime = Pop(),
                .nearer = 1,
                .colors = {Gold}});
    // Spreads over 3 s, so the puddle seems to fill from the rain.
    PopIn(
        AddDecal(root, Picture("Puddle"), 3.8f, {0, GroundClearance - HangingHeight, 0}, Rgb(0x6cc3ff, 0.7f)),
        3);
}

void CloudLight(SceneObject& root) {
    SceneObject& cloud = AddModel(root, "LightCloud", [] { return Cloud(White, Rgb(0xfff1cf), 0.55f); });
    // Set before waking, since PopIn grows to whatever scale it then finds.
    cloud.SetLocalScale(1.15f);
    Float(cloud);
    // The height of 1.85 is inside the mesh and not the object's position, so the halo grows out
    // of the cloud's middle, in time with the cloud.
    Float(AddModel(root, "Halo", [] {
        return MeshBuilder().Glow(0.7f).Detail(20).Torus(0.8f, 0.1f, Gold, {{0, 1.85f, 0}, {-20, 0, 0}});
    }));
    // The card is 6 high and centred 3 below this object, so its top is at the cloud. Growing the
    // holder instead of the card makes the rays stretch down from there.
    SceneObject& light = root.AddChild("Light");
    PopIn(light, 0.7f);
    AddCard(light, Picture("Rays"), {5.5f, 6}, {0, -3, 0}, Rgb(0xffe873));
    AddTwinkles(root, {0, -2.4f, 0}, {1.9f, 2.4f, 1}, 14, Gold);
}

// Low and loose, so that the fighters show above and between the puffs.
void SmokeFight(SceneObject& root) {
    AddChunks(root, Puff(),
              {.rate = 22,
               .looping = true,
               .lifetime = 0.65f,
               .shape = EmitterShape::Ring,
               .center = {0, 0.35f, 0},
               .extent = {1.05f, 0, 0.75f},
               .speed = {0.2f, 1.4f},
               .outwardSpeed = 0.6f,
               .size = {0.8f, 1.25f},
               .sizeOverLifetime = Swell(),
               .angle = {0, 360},
               .spin = {-150, 150},
               .colors = {Cream, Rgb(0xf0dfd0), White}});
    // Gravity takes 7 * 0.7 = 4.9 off their upward speed, so stars thrown at 4 to 5.5 go out near
    // the top of their flight.
    AddSprites(root, Picture("Star"),
               {.rate = 7,
                .looping = true,
                .lifetime = 0.7f,
                .center = {0, 1.6f, 0},
                .spread = 65,
                .speed = {4, 5.5f},
                .gravity = 7,
                .size = {0.35f, 0.55f},
                .sizeOverLifetime = Swell(),
                .spin = {-300, 300},
                .colors = {Gold, Rgb(0xff6a3d)}});
    AddSprites(root, Emoji("💥"),
               {.rate = 2.6f,
                .looping = true,
                .lifetime = 0.33f,
                .center = {0, 1.5f, 0},
                .extent = {0.8f, 0.7f, 0},
                .size = {0.9f, 1.3f},
                .sizeOverLifetime = Pop(),
                .angle = {-40, 40},
                .nearer = 1.2f});
}

// Nine rows 22.5 degrees apart run from pole to pole. The tiles in a row lessen with the cosine of
// its pitch: 16 round the middle, 16 * 0.71 = 11 at 45 degrees. The middle row has 4.52 / 16 =
// 0.28 of room for each tile of 0.25, and the darker ball, set 0.02 deeper, shows in the gaps.
MeshBuilder MirrorBall() {
    constexpr float Radius = 0.72f;
    constexpr int TilesByRow[] = {1, 6, 11, 14, 16, 14, 11, 6, 1};
    const Color tiles[] = {White, Rgb(0xa9c4ff), Rgb(0xe3ecff), Rgb(0xff9be0), Rgb(0x8f9fe8), Rgb(0x8ff5ee)};
    // The tints are drawn only while the mesh is built, and the mesh is kept, so the mirror balls
    // of a run look alike.
    RandomSource random;
    MeshBuilder ball;
    ball.Sphere(Radius - 0.02f, Rgb(0x55508f)).Cylinder(0.12f, 0.16f, Gold, {0, Radius + 0.05f, 0});
    ball.Detail(5).Rod({0, Radius, 0}, {0, Radius + 0.7f, 0}, 0.03f, Gold).Glow(0.6f);
    float pitch = -90;
    for (const int count : TilesByRow) {
        for (int i = 0; i < count; ++i) {
            const Vec3 turn{pitch, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0};
            ball.Quad(Vec2(0.25f), tiles[random.Int(0, 5)], {Euler(turn) * Vec3(0, 0, -Radius), turn});
        }
        pitch += 22.5f;
    }
    return ball;
}

MeshBuilder DiscoLights() {
    constexpr float Floor = GroundClearance - HangingHeight;
    MeshBuilder lights;
    float yaw = 0;
    for (const Color color : PartyColors()) {
        // The yaw is advanced before it is used, so the six colours stand at 60, 120 and on to 360
        // degrees.
        const Vec3 spot = Euler(0, yaw += 60, 0) * Vec3(0, Floor, 2.3f);
        // LookRotation points z from the spot to the ball at the origin; the extra 90 degrees
        // brings the lathe's y axis onto that line.
        const Quat aim = LookRotation(-spot) * Euler(90, 0, 0);
        const float length = glm::length(spot);
        lights.Detail(14).Disc(0.55f, color.WithAlpha(0.85f), spot);
        // The beam narrows from 0.42 at the floor and stops 0.7 short of the centre, just inside
        // the ball's radius of 0.72, which hides its end.
        lights.Detail(8).Lathe({{0.42f, 0}, {0.04f, length - 0.7f}}, color.WithAlpha(0.2f),
                               {spot, ToEuler(aim)});
    }
    return lights;
}

// The game spins it.
void DiscoBall(SceneObject& root) {
    PopIn(AddModel(root, "MirrorBall", MirrorBall), 0.5f);
    AddModel(root, "DiscoLights", DiscoLights).Get<MeshRenderer>().material = UnlitMaterial();
    AddTwinkles(root, Origin, Vec3(1.1f), 9, Rgb(0xfff3a8));
    // Upright, so the notes are not carried round as the root spins.
    AddSprites(AddUpright(root), Picture("Note"),
               {.rate = 3,
                .looping = true,
                .lifetime = 1.5f,
                .shape = EmitterShape::Ring,
                .center = {0, -1.6f, 0},
                .extent = Vec3(1.7f),
                .speed = 0.9f,
                .sway = 0.2f,
                .size = 0.6f,
                .sizeOverLifetime = Pop(),
                .angle = {-20, 20},
                .colors = PartyColors()});
}

void MagicCircle(SceneObject& root) {
    SceneObject& rite = AddUpright(root);
    SceneObject& circle = AddDecal(rite, Picture("MagicCircle"), 5, {0, GroundClearance, 0});
    PopIn(circle, 0.5f);
    // Turns the circle alone; the wisps and bats are its siblings and are not swept along.
    Spin(circle, 8);
    // The wisps start 2.3 from the middle, just inside the circle's edge at 2.5.
    AddSprites(rite, Picture("Wisp"),
               {.rate = 26,
                .looping = true,
                .delay = 0.2f,
                .lifetime = 0.8f,
                .shape = EmitterShape::Ring,
                .center = {0, 0.35f, 0},
                .extent = Vec3(2.3f),
                .speed = {0.2f, 0.6f},
                .gravity = -1.5f,
                .size = {0.6f, 0.95f},
                .sizeOverLifetime = Swell(),
                .colors = {Rgb(0xc44dff), Rgb(0xff4fd8)}});
    // At 1.6 a second for 2 s each, about three bats are out at once.
    AddSprites(rite, Emoji("🦇"),
               {.rate = 1.6f,
                .looping = true,
                .delay = 0.4f,
                .lifetime = 2,
                .center = {0, 2.2f, 0},
                .spread = 40,
                .speed = 1.4f,
                .sway = 0.4f,
                .size = 0.9f,
                .sizeOverLifetime = Pop(),
                .angle = {-20, 20}});
}

}  // namespace

std::vector<Template> PairEffects() {
    return {{"CloudRain", CloudRain},
            {"CloudLight", CloudLight},
            {"SmokeFight", SmokeFight},
            {"DiscoBall", DiscoBall},
            {"MagicCircle", MagicCircle}};
}

}  // namespace Content::Fx
