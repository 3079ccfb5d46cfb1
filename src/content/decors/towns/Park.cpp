/*
 * Lays out a park around a player at the origin, with a small pond just ahead, a larger one beyond
 * it and a bandstand at the far end. The lawn, paths and water are painted first, then the ponds
 * are filled, and then the furniture, trees and hedge are set around them. Props for the far pond
 * are about twice the size of those near the player, so that they still read at that distance.
 * Most of the planting is laid on rings that share a centre near the lawn's middle and leave the
 * view ahead open.
 */
#include "content/decors/Kit.h"
#include "content/decors/towns/Towns.h"
#include "content/effects/Flourishes.h"

namespace Content::Decors {
namespace {

constexpr Color Lawn = Rgb(0xa4e57c);
constexpr Color Gravel = Rgb(0xffeac0);
constexpr Color Blossom = Rgb(0xffb3d1);
constexpr Vec2 BackPond{0, 34};
constexpr Vec2 FrontPond{-0.6f, 5.9f};

Prop Bandstand() {
    constexpr float Radius = 5.4f;
    Prop stand;
    stand.Detail(8).Faceted().Lathe({{6, 0}, {6, 1.3f}, {6.2f, 1.3f}, {6.2f, 1.6f}, {0, 1.6f}}, Rgb(0xf7a08a),
                                    {Origin, {0, 22.5f, 0}});
    for (const float step : {1.0f, 2.0f, 3.0f}) {
        // Each step is a block from the ground up, 0.4, 0.8 and 1.2 high, which leaves an equal
        // rise of 0.4 to the floor at 1.6.
        stand.Box({3.6f, 0.4f * step, 0.6f}, Shade(Stone, 1.1f - step * 0.08f),
                  {0, 0.2f * step, step * 0.6f - 7.8f});
    }
    stand.Faceted(false).Detail(6);
    // Eight posts 45 degrees apart, starting at 22.5 so that they stand at the corners of the
    // turned floor and a flat side faces the steps.
    for (const Spot& post : Ring({0, 0}, Radius, 22.5f, 337.5f, 8)) {
        stand.Lathe({{0.34f, 1.6f}, {0.2f, 2.2f}, {0.2f, 6.2f}, {0.6f, 7.1f}}, Snow, post.ToPlacement());
    }
    // Seven sides from -135 to 135 leave out the one at 180, where the steps come up. The radius
    // of 5 is that of the posts, 5.4, measured to the middle of a side.
    for (Spot side : Ring({0, 0}, 5, -135, 135, 7))
        stand.Add(Fence(3.6f), {{side.x, 1.6f, side.z}, {0, side.yaw, 0}});
    stand.Add(Striped(6.3f, 6.3f, 0.7f, Snow, Snow, 8), {0, 6.8f, 0});
    stand.Add(Striped(7, 3, 1.9f, Teal, Mint, 16), {0, 7.4f, 0})
        .Add(Striped(3, 0, 2.6f, Teal, Mint, 16), {0, 9.3f, 0});
    stand.Detail(8).Sphere(0.5f, Gold, {0, 12, 0});
    // Stands on the floor: 1.6 plus its radius of 1.1 is 2.7. Its front is at -2.45, so the pale
    // head at -2.48 lies just before it.
    stand.Detail(14).Cylinder(1.1f, 0.9f, Cherry, {{0, 2.7f, -2}, {90, 0, 0}});
    return stand.Glow(0.6f).Disc(0.92f, Cream, {{0, 2.7f, -2.48f}, {-90, 0, 0}});
}

/// Afloat, heading for -x.
Prop Duck(Color feathers) {
    Prop duck;
    // The water line is y 0, so the body, centred at 0.08, dips 0.1 below it.
    duck.Detail(10)
        .Ellipsoid({0.3f, 0.18f, 0.21f}, feathers, {0, 0.08f, 0})
        .Sphere(0.15f, feathers, {-0.19f, 0.33f, 0});
    duck.Detail(6).Cone(0.12f, 0.22f, feathers, {{0.29f, 0.19f, 0}, {0, 0, -50}});
    duck.Ellipsoid({0.1f, 0.03f, 0.07f}, Orange, {-0.35f, 0.31f, 0});
    for (const float z : {-0.12f, 0.12f}) duck.Detail(4).Sphere(0.028f, Iron, {-0.25f, 0.38f, z});
    return duck;
}

Prop WaterLily() {
    Prop lily;
    lily.Detail(9)
        .Disc(0.3f, Leaf, {0, 0.02f, 0})
        .Disc(0.18f, Shade(Leaf, 1.2f), {0.45f, 0.02f, 0.2f})
        .Detail(4);
    for (const Spot& petal : Ring({0, 0}, 0.08f, 0, 300, 6)) {
        lily.Lathe({{0, -0.08f}, {0.06f, 0}, {0, 0.13f}}, Blossom,
                   {{petal.x, 0.09f, petal.z}, {50, petal.yaw, 0}});
    }
    return lily.Sphere(0.05f, Gold, {0, 0.1f, 0});
}

Prop Reeds() {
    Prop reeds;
    reeds.Add(Tuft(), {Origin, {}, 2}).Detail(4);
    for (const float lean : {-9.0f, 7.0f}) {
        // Built apart, so that the stem and its head lean as one about the foot.
        Prop reed;
        reed.Detail(4).Lathe({{0.02f, 0}, {0.015f, 0.8f}}, Leaf).Capsule(0.05f, 0.3f, Bark, {0, 0.85f, 0});
        reeds.Add(reed, {Origin, {0, 0, lean}});
    }
    return reeds;
}

Prop Picnic() {
    Prop picnic;
    picnic.Add(Tiles({{-1.5f, -1.2f}, {1.5f, 1.2f}}, {0.6f, 0.6f}, Cherry, Snow), {0, 0.02f, 0});
    picnic.RoundedBox({0.9f, 0.5f, 0.6f}, 0.1f, Wood, {0.5f, 0.27f, 0.3f})
        .Detail(8)
        .Arc(0.38f, 0.04f, 180, Bark, {0.5f, 0.5f, 0.3f});
    return picnic.Cylinder(0.3f, 0.2f, Pink, {-0.6f, 0.12f, -0.3f});
}

Prop FlowerBed(Color petals) {
    Prop bed;
    bed.Lathe({{1.9f, 0}, {1.9f, 0.25f}, {1.65f, 0.25f}}, Snow)
        .Lathe({{1.65f, 0.2f}, {0, 0.45f}}, Shade(Leaf, 0.85f));
    bed.Add(Flower(Gold), {{0, 0.2f, 0}, {}, 2.6f});
    // The flowers start at y 0, under the soil, which is about 0.3 high at this radius.
    for (const Spot& spot : Ring({0, 0}, 1, 0, 300, 6))
        bed.Add(Flower(petals), {{spot.x, 0, spot.z}, {}, 2.4f});
    return bed;
}

Prop Gate() {
    Prop pillar;
    pillar.Box({1.1f, 3.6f, 1.1f}, Coral, {0, 1.8f, 0}).Box({1.4f, 0.3f, 1.4f}, Snow, {0, 3.7f, 0});
    // The arch has the same 2.6 as the offset of the pillars, so its ends come down in the middle
    // of their caps.
    return Prop().AddPair(pillar, {2.6f, 0, 0}).Arc(2.6f, 0.14f, 180, Teal, {0, 3.8f, 0});
}

void Landscape(DecorBuilder& decor) {
    decor.Ground(Lawn);
    // A tile as wide as the whole area, 140, leaves one tile to a row, which turns the chequer
    // into mown stripes 2.2 deep.
    decor.Paint(Tiles({{-70, -40}, {70, 72}}, {140, 2.2f}, Lawn, Shade(Lawn, 0.95f)));
    decor.Paint(Band({0, 17}, 14, 16.5f, Gravel)
                    .Add(Patch({{-1.8f, -60}, {1.8f, 1}}, Gravel))
                    .Add(Oval({0, 54}, {15, 14}, Gravel)));
    // Both ponds are built up from the outside in, as gravel, pale shallows and deeper water, each
    // oval smaller than the last. The order matters, since the gravel would cover the water if it
    // came later. One call can hold both ponds because they don't overlap.
    decor.Paint(Oval(BackPond, {15.8f, 8.2f}, Gravel).Add(Oval(FrontPond, {5.4f, 2.9f}, Gravel)));
    decor.Paint(
        Oval(BackPond, {15, 7.4f}, Shade(Water, 1.3f)).Add(Oval(FrontPond, {5, 2.55f}, Shade(Water, 1.3f))));
    decor.Paint(Oval(BackPond, {14, 6.7f}, Water).Add(Oval(FrontPond, {4.6f, 2.25f}, Water)));
    const MeshBuilder daisy = MeshBuilder().Detail(6).Disc(0.08f, Snow).Disc(0.06f, Gold, {0.3f, 0, 0.15f});
    decor.Paint(Repeated(daisy, Scattered(Row({-8, 10}, {8, 10}, 13), 0.6f))
                    .Add(Repeated(daisy, Scattered(Ring({0, 17}, 5.5f, 0, 340, 14), 1))));
}

void StockPonds(DecorBuilder& decor) {
    // Only this duck is a separate object, because it bobs; the others are placed to stay still.
    Fx::Bob(decor.Separate("Duck", Duck(Snow), {{-0.6f, -0.02f, 7.5f}, {0, -15, 0}, 1.15f}), 0.04f, 1.1f);
    decor.PlaceAll(Duck(Gold), {{0.1f, 7.6f, -10, 0.55f}, {0.55f, 7.4f, 10, 0.55f}});
    decor.PlaceAll(Duck(Snow), {{3, 31, 0, 2.2f}, {-4, 33, 170, 2.2f}, {9, 34, 20, 2.2f}});
    decor.PlaceAll(WaterLily(), {{-1.3f, 6.5f}, {0.5f, 6.3f, 100}, {2.6f, 5.8f}, {-3.4f, 5.6f}});
    decor.PlaceAll(WaterLily(), {{-1.5f, 29.5f, 0, 2}, {6, 30, 90, 2}, {-7, 31, 0, 2}});
    decor.PlaceAll(
        Reeds(), {{-2, 7.6f, 0, 0.9f}, {3.6f, 6.6f}, {-5, 6.4f}, {-6, 28, 0, 1.6f}, {6.6f, 28.2f, 0, 1.6f}});
    decor.PlaceAll(Rock(), {{1.9f, 8, 20, 0.6f}, {-4.2f, 7.9f, 0, 0.7f}, {8.5f, 28}, {-9, 28.4f, 40, 1.3f}});
}

}  // namespace

void Park(DecorBuilder& decor) {
    Landscape(decor);
    StockPonds(decor);
    decor.Place(Perch(Wood, Snow), {});
    decor.Solid(Bandstand(), {0, 65, 0, 1.15f});
    // Sits on the drum head of the bandstand, which its scale of 1.15 brings to height 2.7 * 1.15
    // = 3.1 and z 65 - 2.48 * 1.15 = 62.15. It isn't derived from that spot, so move both
    // together.
    decor.Emblem("🎵", {0, 62, 0, 1.4f, 3.1f});
    AddBillboard(decor, {10.6f, 58, 12, 1.15f}, Wood, 2.2f);
    AddPosterBoard(decor, {-9.2f, 58, -10, 1.15f}, Teal);

    decor.SolidAll(Tree(Blossom),
                   {{-11.8f, 46, 0, 1.6f}, {-8.6f, 25, 30, 1.2f}, {9, 24, 0, 1.2f}, {17, 45, 80, 1.6f}});
    decor.SolidAll(Tree(), {{-12, 66, 0, 2}, {13, 70, 40, 2.1f}, {-20, 52, 90, 1.7f}, {23, 57, 0, 1.7f}});
    decor.SolidAll(Tree(), Scattered(Ring({0, 12}, 25, 55, 305, 10), 1.5f));
    // Scattered after mirroring; the other way round, the offsets would be mirrored too and the
    // two sides would match.
    decor.SolidAll(Tree(Blossom), Scattered(BothSides(Ring({0, 12}, 31, 66, 150, 4)), 1.5f));
    decor.PlaceAll(Bush(), Scattered(BothSides(Ring({0, 14}, 20.5f, 55, 115, 4)), 0.8f));
    decor.PlaceAll(Bench(), BothSides({{12.6f, 16, 85}, {11.5f, 8.5f, 125}, {3, -14, 90}}));
    decor.PlaceAll(Lamp(Teal), BothSides({{13, 19}, {9.5f, 3}, {13.5f, 52, 0, 1.2f}}));
    decor.PlaceAll(Flowers(Gold), BothSides(Row({8.2f, 10, 30}, {8.6f, 20, 20}, 3)));
    decor.PlaceAll(FlowerBed(Pink), {Around(88, 15), Around(-140, 11)});
    decor.PlaceAll(FlowerBed(Lilac), {Around(-88, 15), Around(135, 12)});
    decor.Place(Gate(), {0, -26, 180});
    // Eleven hedges a side, 11.9 degrees apart, are 7.9 from middle to middle, so at 8.4 long they
    // overlap. The last, at 169, ends about 3.1 from the centre line, where the outer faces of the
    // gate pillars are, at 3.15. The ring crosses that line at 12 - 38 = -26, the z of the gate.
    decor.PlaceAll(Hedge(8.4f), BothSides(Ring({0, 12}, 38, 50, 169, 11)));
    decor.PlaceAll(Flowers(Cherry), BothSides({{6.4f, 7.6f, 30}, {5.9f, 23.5f}}));
    decor.PlaceAll(Picnic(), {{10.2f, 12.5f, 30}, {-9, -14, 160}});

    decor.Backdrop(HotAirBalloon(Cherry, Cream), {-19, 115, 0, 0.6f, 20});
    // The woods stand further off ahead, at 82, to leave room for the bandstand, which reaches
    // back to about 73.
    AddWoods(decor, Leaf, 82, {-40, 40});
    AddWoods(decor, Leaf, 58, {40, 320});
    AddHills(decor, Rgb(0x86d68a));
    AddClouds(decor);
}

}  // namespace Content::Decors
