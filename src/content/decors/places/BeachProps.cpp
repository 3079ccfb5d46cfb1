/*
 * Builds the beach's props from boxes, rods, lathes and discs, each around its own origin so that
 * a Spot can place it. A part given for +x goes through AddPair to get its twin at -x. Larger
 * props take in smaller ones, such as the flag and lifebuoy on the tower, and the striped canopies
 * are a straight skirt with a cone on top. Builder settings such as Detail and Glow hold for the
 * calls that follow, so their order matters. Towels, court lines and footprints are flat meshes to
 * be painted on the ground.
 */
#include "content/decors/places/BeachProps.h"

#include "content/decors/props/Buildings.h"
#include "content/decors/props/Paving.h"
#include "content/decors/props/Street.h"
#include "engine/math/Scalar.h"

namespace Content::Decors {
namespace {

constexpr std::array BallColors{Cherry, Gold, Blue};

}  // namespace

Prop LifeguardTower(bool withHut) {
    constexpr float Deck = 2.7f;
    Prop tower;
    tower.Detail(6);
    // The legs lean inwards: a foot at 1.7 arrives at 1.7 * 0.62, about 1.05, at deck height.
    for (const Vec3 foot :
         {Vec3(1.7f, 0, 1.7f), Vec3(-1.7f, 0, 1.7f), Vec3(1.7f, 0, -1.7f), Vec3(-1.7f, 0, -1.7f)})
        tower.Rod(foot, foot * 0.62f + Vec3(0, Deck, 0), 0.13f, Snow);
    tower.AddPair(Prop().Detail(4).Rod({1.6f, 0.6f, -1.6f}, {1.1f, 2.2f, 1.1f}, 0.06f, Lifeguard));
    // Without the hut the player's perch is the deck, and the ladder climbs in under its rim: when the
    // player leans out to look down, neither a square deck nor the ladder's top shows past the perch.
    const float ladderTop = withHut ? 1.9f : 1.3f;
    // The ladder leans by a quarter of its height, so its foot stands 0.675 further out than its
    // top.
    const Vec3 ladderFoot{0.5f, 0, -ladderTop - Deck * 0.25f};
    tower.AddPair(Prop().Detail(4).Rod(ladderFoot, {ladderFoot.x, Deck, -ladderTop}, 0.05f, Driftwood));
    // The rungs use the same slope as the rails, so change the 0.25 in both. They sit at 0.3, 0.75
    // and so on up to 2.55.
    for (float y = 0.3f; y < Deck; y += 0.45f)
        tower.Box({1, 0.07f, 0.22f}, Driftwood, {0, y, -ladderTop - (Deck - y) * 0.25f});
    if (!withHut) return tower;
    tower.Box({3.2f, 0.2f, 3.2f}, Driftwood, {0, Deck - 0.12f, 0});
    // The white band is 0.02 larger than the walls, so it stands out from them instead of sharing
    // their faces.
    tower.Box({2.6f, 1.9f, 2.4f}, Lifeguard, {0, Deck + 1.05f, 0.2f})
        .Box({2.62f, 0.5f, 2.42f}, Snow, {0, Deck + 1.05f, 0.2f});
    // The turn by 90 swaps the sides: the 3 lies along z, overhanging the hut's 2.4, and the 2.6
    // matches its width.
    tower.Add(PitchedRoof({3, 0.9f, 2.6f}, Lifeguard, Snow), {{0, Deck + 2, 0.2f}, {0, 90, 0}});
    // The pane is at -1.02, in front of both the wall at -1 and the band at -1.01. Glow is put
    // back to 0, or the parts after it would shine too.
    tower.Glow(0.4f).Quad({1.8f, 0.7f}, Glass, {0, Deck + 1.5f, -1.02f}).Glow(0);
    tower.Add(Flag(2.4f, Cherry), {1.2f, Deck + 2.7f, 0.6f})
        .Add(Lifebuoy(), {{0, Deck + 0.75f, -1.05f}, {90, 0, 0}});
    return tower.Detail(6).Cylinder(0.05f, 1.1f, Snow, {1.6f, Deck + 0.55f, -1.6f});
}

/// With its door to -z: 2.6 wide and 4.2 high.
Prop BeachHut(Color paint) {
    constexpr Vec3 Size{2.6f, 2.6f, 2.6f};
    constexpr int Planks = 7;
    Prop hut;
    // The floor runs from z = -1.3 to 2.7, which leaves a porch before the door.
    hut.Box({Size.x + 0.4f, 0.3f, Size.z + 1.4f}, Driftwood, {0, 0.15f, Size.z / 2 - 0.6f});
    for (int i = 0; i < Planks; ++i) {
        // Gives the middle of each plank, from about -1.11 to 1.11. An odd number of planks puts
        // the paint colour on both outer edges.
        const float x = Size.x * ((i + 0.5f) / Planks - 0.5f);
        hut.Box({Size.x / Planks, Size.y, Size.z}, i % 2 ? Snow : paint, {x, 0.3f + Size.y / 2, Size.z / 2});
    }
    // The walls end at 2.9, and 1.3 of roof brings the hut to 4.2.
    hut.Add(PitchedRoof({Size.x, 1.3f, Size.z}, Snow, Shade(paint, 0.8f)), {0, Size.y + 0.3f, Size.z / 2});
    hut.Add(Door(Shade(paint, 0.75f)), {{0, 0.3f, -0.02f}, {}, {0.8f, 0.8f, 1}});
    return hut.Detail(10).Disc(0.3f, Gold, {{0, Size.y + 0.85f, -0.04f}, {-90, 0, 0}});
}

/// Flat on the sand, striped along its length.
Prop Towel(Color even, Color odd) {
    // A tile is as long as the towel, so the colours change across the width alone and make four
    // stripes. The lift of 0.02 keeps it off the ground's own plane.
    return Prop().Add(Tiles({{-0.8f, -1.4f}, {0.8f, 1.4f}}, {0.4f, 2.8f}, even, odd), {0, 0.02f, 0});
}

/// Its back to +z.
Prop Lounger(Color cushion) {
    Prop lounger;
    lounger.Box({0.75f, 0.12f, 1.5f}, Snow, {0, 0.35f, -0.35f})
        .Box({0.75f, 0.12f, 0.95f}, Snow, {{0, 0.62f, 0.72f}, {-35, 0, 0}});
    // The cushions are 0.1 narrower than the frame and sink 0.01 into it, so a white edge shows
    // and no gap does.
    lounger.Box({0.65f, 0.08f, 1.45f}, cushion, {0, 0.44f, -0.35f})
        .Box({0.65f, 0.08f, 0.9f}, cushion, {{0, 0.7f, 0.68f}, {-35, 0, 0}});
    for (const float z : {-1.0f, 0.3f})
        lounger.AddPair(Prop().Box({0.08f, 0.35f, 0.08f}, Snow, {0.32f, 0.17f, z}));
    return lounger;
}

Prop BeachBall() {
    Prop ball;
    ball.Detail(10);
    for (int band = 0; band < 6; ++band) {
        const auto edge = [](int i) {
            // Walks a half circle from pole to pole as radius and height: i = 0 gives (0, 0), 3
            // gives (0.32, 0.32) and 6 gives (0, 0.64). Neighbouring bands share an edge, so the
            // ball closes.
            const float angle = Pi * i / 6;
            return Vec2(0.32f * std::sin(angle), 0.32f - 0.32f * std::cos(angle));
        };
        // Even bands 0, 2 and 4 take colours 0, 1 and 2, and odd ones are white; more bands would
        // need more entries in BallColors. The rotation lays the poles along z.
        ball.Lathe({edge(band), edge(band + 1)}, band % 2 ? Snow : BallColors[band / 2],
                   {{0, 0.32f, 0.32f}, {90, 0, 0}});
    }
    return ball;
}

Prop Sandcastle() {
    Prop castle;
    castle.Box({1.4f, 0.5f, 1.4f}, Shade(WetSand, 0.95f), {0, 0.25f, 0});
    castle.Detail(8);
    // Steps of 90 from 45 put the turrets at about 0.67 in x and z, over the corners of a box that
    // reaches 0.7.
    for (const Spot& corner : Ring({0, 0}, 0.95f, 45, 315, 4)) {
        castle.Lathe({{0.3f, 0}, {0.26f, 0.75f}, {0.3f, 0.78f}, {0.3f, 0.9f}, {0, 0.9f}}, WetSand,
                     {corner.x, 0, corner.z});
    }
    // The keep starts at 0.5, the top of the box, since anything lower would be hidden.
    castle.Lathe({{0.42f, 0.5f}, {0.36f, 1.2f}, {0, 1.55f}}, WetSand);
    castle.Add(Flag(0.6f, Cherry), {{0, 1.5f, 0}, {}, 0.6f});
    castle.Lathe({{0.17f, 0}, {0.22f, 0.35f}}, Blue, {1.2f, 0, -0.5f});
    return castle.Detail(4).Rod({1.2f, 0.3f, -0.5f}, {1.35f, 0.75f, -0.4f}, 0.03f, Gold);
}

/// Stuck upright in the sand.
Prop Surfboard(Color paint) {
    Prop board;
    // Both shapes share a centre and a tilt. The white one is narrower but slightly thicker, so it
    // breaks through on both faces as a stripe. The centre is lower than the half length, which
    // sinks the tail into the sand.
    board.Detail(12).Ellipsoid({0.32f, 1.2f, 0.07f}, paint, {{0, 1.05f, 0}, {-8, 0, 0}});
    return board.Ellipsoid({0.08f, 1.1f, 0.08f}, Snow, {{0, 1.05f, 0}, {-8, 0, 0}});
}

Prop VolleyballNet() {
    constexpr float Half = 4.5f;
    Prop net;
    net.Detail(6).AddPair(Prop().Detail(6).Cylinder(0.09f, 2.6f, Snow, {Half, 1.3f, 0}));
    net.Box({2 * Half, 0.12f, 0.04f}, Snow, {0, 2.4f, 0}).Box({2 * Half, 0.04f, 0.04f}, Snow, {0, 1.5f, 0});
    // Strands from -4 to 4, leaving out the posts at 4.5. They are 0.9 long around 1.95 and so
    // fill the space between the tapes at 1.5 and 2.4.
    for (float x = 0.5f - Half; x < Half; x += 0.5f) net.Box({0.025f, 0.9f, 0.025f}, Iron, {x, 1.95f, 0});
    for (const float y : {1.72f, 1.95f, 2.18f}) net.Box({2 * Half, 0.025f, 0.025f}, Iron, {0, y, 0});
    return net;
}

/// The lines of a volleyball court, 16 along x by 8.
MeshBuilder Court(Vec2 center) {
    constexpr Vec2 Half{8, 4};
    constexpr float Line = 0.1f;
    MeshBuilder court;
    // Line is half a line's width, so each is 0.2 wide and centred on the edge. The short sides
    // stop 0.1 early at both ends, so that no two patches overlap in a corner.
    for (const float side : {-1.0f, 1.0f}) {
        court.Add(
            Patch({center + Vec2(-Half.x, side * Half.y - Line), center + Vec2(Half.x, side * Half.y + Line)},
                  Snow));
        court.Add(Patch({center + Vec2(side * Half.x - Line, Line - Half.y),
                         center + Vec2(side * Half.x + Line, Half.y - Line)},
                        Snow));
    }
    return court;
}

Prop Kiosk(Color paint) {
    Prop kiosk;
    kiosk.Box({3.4f, 1.2f, 2.2f}, paint, {0, 0.6f, 0}).Box({3.6f, 0.14f, 2.4f}, Snow, {0, 1.27f, 0});
    kiosk.Box({3.4f, 2.6f, 0.5f}, Shade(paint, 1.3f), {0, 1.3f, 1});
    kiosk.AddPair(Prop().Box({0.16f, 1.4f, 0.16f}, Snow, {1.62f, 2, -1}));
    // The skirt covers 2.7 to 2.95 and the cone continues from there to 4.05. Their colours are
    // swapped, so stripes alternate where they meet, and both need the same scale to fit. It
    // squeezes the circle into an oval about 2 by 1.5 from the middle.
    kiosk.Add(Striped(2.7f, 2.7f, 0.25f, Snow, paint, 10), {{0, 2.7f, 0}, {}, {0.75f, 1, 0.55f}});
    return kiosk.Add(Striped(2.7f, 0, 1.1f, paint, Snow, 10), {{0, 2.95f, 0}, {}, {0.75f, 1, 0.55f}});
}

/// Planks on piles along z, with rails: `length` long and 4 wide.
Prop PierSpan(float length) {
    constexpr float Width = 4;
    Prop span;
    span.Box({Width, 0.3f, length}, Driftwood, {0, PierDeck, 0});
    span.AddPair(Prop().Box({0.12f, 0.12f, length}, Snow, {Width / 2, PierDeck + 1, 0}));
    span.Detail(6);
    // The 0.1 keeps a rounding error from adding one more set at the far end. A length of 120
    // gives 30 sets; the piles stand 2 past the rail posts, halfway to the next, so lengths should
    // be multiples of 4.
    for (float z = -length / 2; z < length / 2 - 0.1f; z += 4) {
        span.AddPair(
            Prop().Detail(6).Cylinder(0.22f, PierDeck, Bark, {Width / 2 - 0.2f, PierDeck / 2, z + 2}));
        span.AddPair(Prop().Box({0.1f, 1, 0.1f}, Snow, {Width / 2, PierDeck + 0.5f, z}));
    }
    return span;
}

/// A round bandstand under a striped dome, for the end of a pier.
Prop Pavilion() {
    constexpr float Radius = 5;
    Prop pavilion;
    pavilion.Detail(16).Cylinder(Radius + 0.6f, 0.4f, Driftwood, {0, PierDeck, 0});
    pavilion.Detail(6);
    for (const Spot& post : Ring({0, 0}, Radius, 0, 315, 8))
        pavilion.Cylinder(0.18f, 3.4f, Snow, {post.x, PierDeck + 1.9f, post.z});
    // The skirt is 0.6 high, which is why the dome starts at 4.1. Its tip comes to 7.5 and is
    // hidden in the gold ball.
    pavilion.Add(Striped(Radius + 0.6f, Radius + 0.6f, 0.6f, Snow, Lifeguard, 16), {0, PierDeck + 3.5f, 0})
        .Add(Striped(Radius + 0.6f, 0, 3.4f, Lifeguard, Snow, 16), {0, PierDeck + 4.1f, 0});
    pavilion.Detail(8).Sphere(0.45f, Gold, {0, PierDeck + 7.6f, 0});
    return pavilion.Add(Flag(2, Gold), {0, PierDeck + 7.9f, 0});
}

/// Bare feet walking from one point to the other.
MeshBuilder Footprints(Vec2 from, Vec2 to) {
    constexpr float Stride = 0.8f;
    // The two points must differ, as a zero length has no direction to normalise.
    const Vec2 step = glm::normalize(to - from) * Stride;
    // The step turned by a quarter: each foot lands 0.176 to its side of the line, even prints on
    // one side and odd on the other.
    const Vec2 side = Vec2(step.y, -step.x) * 0.22f;
    const float yaw = Degrees(std::atan2(step.x, step.y));
    const MeshBuilder foot =
        MeshBuilder().Detail(8).Disc(1, Shade(WetSand, 0.92f), {Origin, {}, {0.11f, 1, 0.17f}});
    MeshBuilder prints;
    // Rounds down, so the trail never passes its end: a walk of 51.2 gives 63 prints, and one
    // shorter than 0.8 gives none.
    const int count = static_cast<int>(glm::length(to - from) / Stride);
    for (int i = 0; i < count; ++i) {
        const Vec2 at = from + step * static_cast<float>(i) + side * (i % 2 ? 1.0f : -1.0f);
        prints.Add(foot, {{at.x, 0, at.y}, {0, yaw, 0}});
    }
    return prints;
}

}  // namespace Content::Decors
