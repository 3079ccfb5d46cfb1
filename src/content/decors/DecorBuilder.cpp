/*
 * Collects a decor's shapes and turns them into as few meshes as it can. Painted layers pile up in
 * `_coats`, and props are merged into `_sectors` by range and direction, until `Finish` makes one
 * ground mesh and one mesh for each sector in use. Obstacles and separate objects join the scene
 * at once. `Finish` comes last and runs once: it empties neither store, and later shapes would not
 * be shown.
 */
#include "content/decors/DecorBuilder.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprites.h"

namespace Content::Decors {
namespace {

constexpr float LandRadius = 700;
constexpr float LandThickness = 10;
// Coats at the same height would flicker through each other, so each lies this far below the next.
constexpr float CoatThickness = 0.006f;
constexpr int SectorCount = 25;
constexpr float NearRange = 28;

MeshRenderer& AddMatte(SceneObject& object, const MeshBuilder& shapes) {
    MeshRenderer& renderer = object.Add<MeshRenderer>(shapes.Build(), LitMaterial());
    renderer.material->gloss = 0;
    return renderer;
}

SceneObject& AddPlaced(SceneObject& parent, std::string name, const Placement& at) {
    SceneObject& object = parent.AddChild(std::move(name), at.position);
    object.SetLocalRotation(Euler(at.euler));
    object.SetLocalScale(at.scale);
    return object;
}

void AddBox(SceneObject& object, Vec3 center, Vec3 size) {
    BoxCollider& box = object.Add<BoxCollider>();
    box.center = center;
    box.size = size;
}

}  // namespace

DecorBuilder::DecorBuilder(SceneObject& root, std::uint64_t seed)
    : weather(root.Add<Environment>()), random(seed), _root(root) {
    // A low sun and a strong fill, since most of what the player sees of a decor is walls.
    weather.lighting = {
        {-0.55f, 1, -0.5f}, {0.32f, 0.26f, 0.11f}, {0.75f, 0.79f, 0.91f}, {0.97f, 0.93f, 0.88f}};
    weather.sky.hazeStart = 45;
    weather.sky.hazeEnd = 300;
    weather.shadows = {{0, 0, 18}, 36};
}

// The land is simply the first coat, which is why it has to come before the others: `Finish` puts
// the first one lowest.
void DecorBuilder::Ground(Color color) {
    Paint(MeshBuilder().Disc(LandRadius, color));
}

void DecorBuilder::Paint(const MeshBuilder& shapes) {
    _coats.push_back(shapes);
}

void DecorBuilder::Place(const Prop& prop, const Spot& spot) {
    // Measured from the origin along the ground: (20, 19) is 27.6 away and near, (20, 20) is 28.3
    // away and in the middle range.
    Merge(prop, spot, std::hypot(spot.x, spot.z) < NearRange ? Range::Near : Range::Middle);
}

void DecorBuilder::PlaceAll(const Prop& prop, const Spots& spots) {
    for (const Spot& spot : spots) Place(prop, spot);
}

void DecorBuilder::Solid(const Prop& prop, const Spot& spot) {
    SolidAll(prop, Spots(1, spot));
}

// The bounds are taken once, in the prop's own space. Each obstacle carries its spot's placement,
// so the box turns and scales with the prop. The obstacle itself is invisible, as the prop's
// shapes go into the merged meshes.
void DecorBuilder::SolidAll(const Prop& prop, const Spots& spots) {
    const Bounds bounds = prop.Build()->LocalBounds();
    for (const Spot& spot : spots) {
        Place(prop, spot);
        AddBox(AddPlaced(_root, "Obstacle", spot.ToPlacement()), bounds.Center(), bounds.Size());
    }
}

void DecorBuilder::Backdrop(const Prop& prop, const Spot& spot) {
    Merge(prop, spot, Range::Backdrop);
}

SceneObject& DecorBuilder::Separate(std::string name, const Prop& prop, const Placement& at) {
    SceneObject& object = AddPlaced(_root, std::move(name), at);
    MeshRenderer& renderer = AddMatte(object, prop);
    renderer.castsShadow = renderer.receivesShadow = false;
    return object;
}

void DecorBuilder::Emblem(std::string_view emoji, const Spot& spot) {
    SceneObject& emblem = Separate("Emblem", MeshBuilder().Quad({1.06f, 1}, White), spot.ToPlacement());
    // Replaces the lit material from `Separate`, so that the emoji keeps its colours whatever the
    // decor's light.
    emblem.Get<MeshRenderer>().material = UnlitMaterial(White, Sprites::Emoji(emoji)->texture);
}

void DecorBuilder::Finish() {
    // From the top coat down, so that what is covered fails the depth test and is never shaded.
    MeshBuilder floor;
    float height = 0;
    // With three coats, the last one painted lies at 0, the one before at -0.006 and the land at
    // -0.012. They are added to the mesh in that order.
    for (auto coat = _coats.rbegin(); coat != _coats.rend(); ++coat, height -= CoatThickness) {
        floor.Add(*coat, {0, height, 0});
    }
    SceneObject& ground = _root.AddChild("Ground");
    AddMatte(ground, floor).castsShadow = false;
    // Sunk by half its thickness, so the box spans heights -10 to 0 and its top is level with the
    // top coat.
    AddBox(ground, {0, -LandThickness / 2, 0}, {LandRadius, LandThickness, LandRadius});

    // Only sectors that were given a prop have an entry, so no empty mesh is made.
    for (const auto& [key, shapes] : _sectors) {
        MeshRenderer& renderer = AddMatte(_root.AddChild("Props"), shapes);
        renderer.castsShadow = renderer.receivesShadow = key.first != Range::Backdrop;
    }
}

void DecorBuilder::Merge(const Prop& prop, const Spot& spot, Range range) {
    // `atan2` gives from minus half a turn to half a turn, and adding 1 keeps the number positive,
    // as a negative one would leave a negative remainder below. Straight along x is 0.25 + 1 =
    // 1.25 turns, times 25 is 31.25, rounded to 31, which is sector 6. Each sector spans 14.4
    // degrees, and sector 0 is centred on the z axis.
    const float turns = std::atan2(spot.x, spot.z) / (2 * Pi) + 1;
    const int sector = static_cast<int>(std::lround(turns * SectorCount)) % SectorCount;
    _sectors[{range, sector}].Add(prop, spot.ToPlacement());
}

}  // namespace Content::Decors
