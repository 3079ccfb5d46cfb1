/*
 * Builds vehicles out of simple solids, each returned as a Prop that points to -x and stands on
 * the ground, or floats, at y 0. The road vehicles begin with a shared chassis of wheels, bumpers
 * and lights and add a body over it, while the sailing boat begins with the shared hull. The
 * stripes and side windows of the van and the bus are 2.04 deep on a body 2 wide, so they stand
 * 0.02 out of each flank instead of lying in its surface.
 */
#include "content/decors/props/Vehicles.h"

namespace Content::Decors {
namespace {

/// Wheels, bumpers and lights for a body 2 wide.
Prop Chassis(float length) {
    const float end = length / 2;
    Prop chassis;
    chassis.AddPair(Axle(0.45f, 1.85f), {end - 0.9f, 0, 0});
    chassis.AddPair(Prop().Box({0.25f, 0.22f, 1.9f}, Snow), {end, 0.5f, 0}).Detail(6).Glow(0.6f);
    for (const float z : {-0.58f, 0.58f}) {
        chassis.Sphere(0.19f, Cream, {0.06f - end, 0.9f, z}).Box({0.1f, 0.2f, 0.3f}, Cherry, {end, 0.88f, z});
    }
    return chassis;
}

}  // namespace

Prop Car(Color paint) {
    Prop car = Chassis(4.2f);
    car.Detail(16).RoundedBox({4.2f, 1, 2}, 0.32f, paint, {0, 0.82f, 0}).Detail(12);
    car.Extrude({{-1.15f, 1.3f}, {1.6f, 1.3f}, {1.25f, 2}, {-0.65f, 2}}, 1.6f, Glass);
    car.RoundedBox({2.2f, 0.2f, 1.8f}, 0.09f, paint, {0.3f, 2.05f, 0});
    return car.Box({0.16f, 0.72f, 1.66f}, paint, {0.3f, 1.64f, 0});
}

Prop Van(Color paint, Color stripe) {
    Prop van = Chassis(5);
    van.Detail(16).RoundedBox({5, 2.6f, 2}, 0.32f, paint, {0, 1.65f, 0});
    van.Box({4.3f, 0.3f, 2.04f}, stripe, {0, 1.15f, 0}).Box({1, 0.9f, 2.04f}, Glass, {-1.6f, 2.1f, 0});
    return van.Box({5.04f, 0.9f, 1.35f}, Glass, {0, 2.1f, 0});
}

Prop SchoolBus(Color paint) {
    constexpr float Length = 8;
    constexpr float Bonnet = 1.2f;
    Prop bus = Chassis(Length);
    const float back = Length / 2;
    // The body runs from front, 1.2 - 4 = -2.8, to back, 4, and the bonnet box reaches 0.15 into
    // it so that no gap shows.
    const float front = Bonnet - back;
    bus.Detail(16).RoundedBox({back - front, 2.5f, 2}, 0.3f, paint, {(back + front) / 2, 1.75f, 0});
    bus.RoundedBox({Bonnet + 0.3f, 1.1f, 1.9f}, 0.25f, paint, {front - Bonnet / 2, 1.05f, 0});
    for (const float y : {1.3f, 1.62f})
        bus.Box({back - front + 0.04f, 0.12f, 2.04f}, Iron, {(back + front) / 2, y, 0});
    // Windows start at -1.4 and step by 1.05 while x is below 3.5, which gives five, the last at
    // 2.8.
    for (float x = front + 1.4f; x < back - 0.5f; x += 1.05f)
        bus.Box({0.82f, 0.75f, 2.04f}, Glass, {x, 2.4f, 0});
    bus.Box({0.1f, 0.85f, 1.7f}, Glass, {front, 2.4f, 0})
        .Box({0.75f, 1.9f, 0.04f}, Glass, {front + 0.55f, 1.55f, -1.01f});
    for (const float z : {-0.6f, 0.6f})
        bus.Glow(0.6f).Box({0.12f, 0.2f, 0.3f}, Orange, {front + 0.02f, 2.95f, z}).Glow(0);
    return bus;
}

Prop Hull(Vec2 size, Color paint) {
    // The profiles are drawn for a radius of about 1, and this scale turns the circle into an oval
    // of the wanted size. Sinking them by 0.2 brings the deck, drawn at 1.2, to height 1.
    const Placement stretched{{0, -0.2f, 0}, {}, {size.x / 2, 1, size.y / 2}};
    Prop hull;
    hull.Lathe({{0.72f, 0}, {0.9f, 0.55f}, {0.98f, 1.1f}}, paint, stretched);
    hull.Lathe({{0.98f, 1.1f}, {1.02f, 1.35f}, {0.9f, 1.35f}, {0.88f, 1.2f}}, Snow, stretched);
    return hull.Lathe({{0.88f, 1.2f}, {0, 1.2f}}, Wood, stretched);
}

Prop SailingBoat(Color paint, Color jib) {
    Prop boat;
    // The 0.7 lowers the deck to 0.7, and the mast, 5.8 long about 3.5, starts at 0.6, just inside
    // the hull.
    boat.Add(Hull({5, 1.9f}, paint), {Origin, {}, {1, 0.7f, 1}})
        .Detail(5)
        .Cylinder(0.08f, 5.8f, Wood, {-0.3f, 3.5f, 0});
    boat.Glow(0.4f).Extrude({{-0.15f, 1.3f}, {2.3f, 1.3f}, {1.5f, 3.8f}, {-0.15f, 6.2f}}, 0.05f, Snow);
    return boat.Extrude({{-2.3f, 1.1f}, {-0.45f, 1.3f}, {-0.45f, 5.5f}}, 0.05f, jib);
}

Prop Axle(float radius, float track) {
    Prop axle;
    axle.Detail(10);
    for (const float side : {-1.0f, 1.0f}) {
        axle.Cylinder(radius, radius * 0.7f, Iron, {{0, radius, side * track / 2}, {90, 0, 0}});
        // The wheel is 0.7 of the radius thick, so its face lies 0.35 out from its middle; 0.4
        // puts the hub cap just clear of it.
        axle.Disc(radius / 2, Snow, {{0, radius, side * (track / 2 + radius * 0.4f)}, {side * 90, 0, 0}});
    }
    return axle;
}

}  // namespace Content::Decors
