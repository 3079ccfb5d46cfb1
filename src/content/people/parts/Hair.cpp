/*
 * Models hairstyles as functions from a colour to a mesh, so that one style can appear in several
 * colours. Short is a cap over the skull, and Parted adds a fringe to it; most longer styles start
 * from one of these and add locks, buns or tails. Tufts, Mohawk and Afro do without the cap.
 * Hairdo joins a style and a colour into a named part on the head joint, and BoyHair and GirlHair
 * list the combinations.
 */
#include "content/people/Palette.h"
#include "content/people/parts/Shapes.h"
#include "content/people/parts/Wardrobe.h"

namespace Content::Figures {
namespace {

using namespace Engine;
using namespace Paint;

constexpr Color Blond = Rgb(0xffd45e);
constexpr Color Chestnut = Rgb(0x8a4a2a);

/// Close enough to the skull to go under any hat.
MeshBuilder Short(Color color) {
    // The shell is tipped back by 47 degrees, which lifts its front edge off the face and lowers
    // it at the neck.
    return MeshBuilder().Add(Shapes::Shell(0.485f, 92, color), {Origin, {-47, 0, 0}});
}

/// Two sweeps of hair that part over the brow.
MeshBuilder Parted(Color color) {
    MeshBuilder sweep;
    sweep.Detail(8).Ellipsoid({0.25f, 0.11f, 0.17f}, color, {{0.23f, 0.31f, 0.22f}, {28, 18, -38}});
    return Short(color).AddPair(sweep);
}

MeshBuilder Shaggy(Color color) {
    MeshBuilder lock;
    lock.Detail(6).Ellipsoid({0.14f, 0.24f, 0.11f}, color, {{0, 0.02f, 0.46f}, {-22, 0, 0}});
    MeshBuilder hair = Short(color);
    // The locks run from 80 to 280 degrees, evenly about 180, the back of the head. The 160
    // degrees in front stay free for the face.
    for (const float yaw : {80, 115, 150, 180, 210, 245, 280}) hair.Add(lock, {Origin, {0, yaw, 0}});
    hair.Detail(8).Ellipsoid({0.33f, 0.14f, 0.22f}, color, {{-0.08f, 0.42f, 0.22f}, {15, 0, 16}});
    return hair.Ellipsoid({0.2f, 0.11f, 0.18f}, color, {{0.24f, 0.36f, 0.2f}, {15, 0, -35}});
}

MeshBuilder Tufts(Color color) {
    MeshBuilder side;
    side.Detail(7).Sphere(0.15f, color, {0.42f, 0.12f, -0.06f}).Sphere(0.18f, color, {0.3f, 0.04f, -0.28f});
    // Nothing covers the skull here, so the top stays bald.
    return MeshBuilder().AddPair(side).Detail(7).Sphere(0.2f, color, {0, 0, -0.36f});
}

MeshBuilder Mohawk(Color color) {
    MeshBuilder spike;
    spike.Detail(6).Cone(0.16f, 0.62f, color, {0, 0.69f, 0});
    MeshBuilder crest;
    // Steps of 28 degrees carry the spike from above the brow to the back. It starts 0.38 from the
    // centre, deep enough to be rooted in the head.
    for (const float pitch : {28, 0, -28, -56, -84}) crest.Add(spike, {Origin, {pitch, 0, 0}});
    return crest;
}

MeshBuilder Wild(Color color) {
    MeshBuilder tuft;
    tuft.Detail(6).Cone(0.19f, 0.48f, color, {0, 0.6f, 0});
    MeshBuilder hair = Short(color);
    // Seven tufts fan from ear to ear, and the next loop adds three more, pitched back by 65
    // degrees to fill the rear.
    for (const float roll : {-88, -58, -28, 0, 28, 58, 88}) hair.Add(tuft, {{0, 0, -0.08f}, {-8, 0, roll}});
    for (const float roll : {-45, 0, 45}) hair.Add(tuft, {Origin, {-65, 0, roll}});
    return hair;
}

MeshBuilder Bun(Color color) {
    return Parted(color).Detail(10).Sphere(0.23f, color, {0, 0.58f, -0.12f});
}

MeshBuilder Bob(Color color) {
    MeshBuilder side;
    side.Detail(8).Ellipsoid({0.17f, 0.33f, 0.29f}, color, {{0.41f, -0.05f, -0.06f}, {0, 0, 8}});
    // The back piece closes the gap between the sides and is added once, after the pair.
    return Parted(color).AddPair(side).Detail(8).Ellipsoid({0.42f, 0.34f, 0.26f}, color, {0, -0.08f, -0.28f});
}

MeshBuilder Long(Color color) {
    MeshBuilder lock;
    lock.Detail(8).Ellipsoid({0.17f, 0.5f, 0.2f}, color, {{0.44f, -0.22f, -0.1f}, {0, 0, 9}});
    // The same plan as Bob, but the back hangs to -0.88 instead of -0.42.
    return Parted(color).AddPair(lock).Detail(8).Ellipsoid({0.46f, 0.58f, 0.22f}, color, {0, -0.3f, -0.33f});
}

MeshBuilder Pigtails(Color color) {
    MeshBuilder tail;
    tail.Detail(8).Ellipsoid({0.16f, 0.3f, 0.16f}, color, {{0.68f, 0.06f, -0.06f}, {0, 0, 32}});
    // The red ball sits between head and tail and hides where they meet.
    tail.Detail(6).Sphere(0.09f, Red, {0.49f, 0.25f, -0.02f});
    return Parted(color).AddPair(tail);
}

MeshBuilder Ponytail(Color color) {
    MeshBuilder hair = Short(color);
    // The tail is not mirrored, so it swings out to one side behind the head.
    hair.Detail(8).Ellipsoid({0.27f, 0.16f, 0.17f}, color, {{0.28f, 0.56f, -0.28f}, {0, 20, 12}});
    return hair.Ellipsoid({0.17f, 0.38f, 0.17f}, color, {{0.6f, 0.32f, -0.36f}, {5, 0, 18}});
}

MeshBuilder Braids(Color color) {
    MeshBuilder braid;
    braid.Detail(6);
    for (const float down : {0.0f, 0.17f, 0.33f}) {
        // As down grows the beads shrink, draw inwards and come forward over the shoulder: at 0.33
        // the radius is 0.097 and the bead lies at 0.39, -0.53, 0.25. The steps are shorter than
        // two radii, so the beads overlap.
        braid.Sphere(0.13f - down * 0.1f, color, {0.44f - down * 0.15f, -0.2f - down, 0.02f + down * 0.7f});
    }
    return Short(color).AddPair(braid);
}

MeshBuilder Afro(Color color) {
    MeshBuilder curl;
    curl.Detail(8).Sphere(0.27f, color, {0, 0.5f, 0});
    MeshBuilder hair;
    // Six curls at steps of 38 degrees frame the face. The large sphere is set back and ends at z
    // 0.36, which keeps it behind the features.
    for (const float roll : {-95, -57, -19, 19, 57, 95}) hair.Add(curl, {{0, 0.06f, -0.04f}, {0, 0, roll}});
    return hair.Detail(12).Sphere(0.58f, color, {0, 0.18f, -0.22f});
}

Part Hairdo(std::string_view name, MeshBuilder (*style)(Color), Color color) {
    // Style and colour are copied into the lambda, because both parameters are gone by the time it
    // runs.
    return Rigid(name, Joint::Head, [=] { return style(color); });
}

}  // namespace

Parts BoyHair() {
    return {Hairdo("Black", Short, Coal),  Hairdo("Brown", Short, Chestnut), Hairdo("Ginger", Short, Ginger),
            Hairdo("Blond", Short, Blond), Hairdo("Grey", Short, Silver),    Hairdo("Shaggy", Shaggy, Blond),
            Hairdo("Tufts", Tufts, Snow),  Hairdo("Mohawk", Mohawk, Lime),   Hairdo("Wild", Wild, Snow)};
}

Parts GirlHair() {
    return {Hairdo("GreyBun", Bun, Silver),
            Hairdo("BlackBun", Bun, Coal),
            Hairdo("BrownBob", Bob, Chestnut),
            Hairdo("BlackBob", Bob, Coal),
            Hairdo("BlueBob", Bob, Blue),
            Hairdo("LongBlond", Long, Blond),
            Hairdo("LongBrown", Long, Chestnut),
            Hairdo("LongPink", Long, Pink),
            Hairdo("Pigtails", Pigtails, Ginger),
            Hairdo("BlondPonytail", Ponytail, Blond),
            Hairdo("BlackPonytail", Ponytail, Coal),
            Hairdo("BlondBraids", Braids, Blond),
            Hairdo("GingerBraids", Braids, Ginger),
            Hairdo("Afro", Afro, Rgb(0x4d2a4f))};
}

}  // namespace Content::Figures
