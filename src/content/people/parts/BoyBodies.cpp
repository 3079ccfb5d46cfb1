/*
 * Describes the boys' clothed bodies as a list of named outfits. An outfit gives the colours, the
 * sleeves and the hem, and a trim function that adds what plain colours cannot show. Trim
 * functions draw flat shapes on the front in numbered layers, a higher one over a lower one, and
 * attach small meshes for what stands out. Longer trims are functions of their own, and short ones
 * are written in the list.
 */
#include "content/people/Palette.h"
#include "content/people/parts/Outfit.h"
#include "content/people/parts/Shapes.h"
#include "content/people/parts/Wardrobe.h"

namespace Content::Figures {
namespace {

using namespace Engine;
using namespace Paint;

// Shared by Uniform and the Waistcoat outfit, which pass in the Trim that their chained calls
// return.
void Badge(Trim& trim) {
    trim.front.Layer(2).Fill(Star({-0.2f, 1.24f}, 0.095f), Gold);
}

void Uniform(Trim& trim) {
    Badge(trim.Belt(Coal).Tie(Navy).Collar(Sky));
}

void Tuxedo(Trim& trim) {
    trim.Panel(0.03f, 0.2f, Snow).Hoop(0.86f, 0.96f, Red).Pin(Shapes::Ribbon(0.16f, Red), {0, 1.42f});
    trim.Pin(Shapes::Flower(0.08f, Snow, Yellow), {-0.23f, 1.27f});
}

void Stethoscope(Trim& trim) {
    // The tube hangs from 1.5 by 0.3, so its lowest point is at 1.2, where the next line takes
    // over. The disc goes one layer higher and covers the end of that line.
    trim.Panel(0.1f, 0.16f, Teal).front.Layer(2).Line(Curve({0, 1.5f}, 0.19f, 0.3f), 0.04f, Coal);
    trim.front.Line({{0, 1.2f}, {0.08f, 1.08f}}, 0.04f, Coal).Layer(3).Dot({0.1f, 1.05f}, 0.065f, Slate);
}

void SafetyVest(Trim& trim) {
    // The band ends at 1.15, where the two shoulder strips begin, so they join without a gap.
    trim.Hoop(1.06f, 1.15f, Snow).Belt(Leather);
    trim.front.Mirror().Line({{0.18f, 1.15f}, {0.18f, 1.5f}}, 0.08f, Snow);
}

void Stripes(Trim& trim) {
    // Stripes of 0.08 start every 0.16, so the white between them is as wide: 0.94 to 1.02, 1.1 to
    // 1.18 and 1.26 to 1.34.
    for (const float height : {0.94f, 1.1f, 1.26f}) trim.Hoop(height, height + 0.08f, Blue);
    trim.Neckerchief(Navy);
}

void Studs(Trim& trim) {
    trim.Panel(0.15f, 0.15f, Magenta).Belt(Silver);
    trim.front.Layer(1).Fill({{0.07f, 1.4f}, {-0.08f, 1.18f}, {-0.04f, 1.02f}, {0.08f, 1.24f}}, Yellow);
    // One mesh holds a front and a back spike, at 0.09 either side of the middle of the shoulder,
    // and AddPair puts it on both shoulders.
    MeshBuilder spikes;
    for (const float z : {-0.09f, 0.09f})
        spikes.Detail(5).Cone(0.06f, 0.24f, Silver, {{0.46f, 0.75f, z}, {0, 0, -35}});
    trim.solid.AddPair(spikes);
}

void Hibiscus(Trim& trim) {
    // Each flower sets its layers anew: the star goes on 0 and its yellow centre on 1, and the
    // camera's strap later goes over both on 2.
    for (const Vec2 at : {Vec2(0.22f, 1.33f), Vec2(-0.23f, 1.27f), Vec2(0.25f, 1.02f), Vec2(-0.2f, 0.99f)}) {
        trim.front.Layer(0).Fill(Star(at, 0.095f), Snow).Layer(1).Dot(at, 0.03f, Yellow);
    }
    MeshBuilder camera;
    camera.RoundedBox({0.36f, 0.23f, 0.14f}, 0.04f, Coal)
        .Detail(10)
        .Cylinder(0.095f, 0.1f, Silver, {{0, 0, 0.1f}, {90, 0, 0}});
    // The lens is 0.1 long around 0.1, so it ends at 0.15. The blue disc sits at 0.155, just in
    // front, as two faces at the same depth would flicker.
    trim.Pin(camera.Disc(0.065f, Blue, {{0, 0, 0.155f}, {90, 0, 0}}), {0, 1.13f});
    trim.front.Layer(2).Mirror().Line({{0.13f, 1.22f}, {0.15f, 1.53f}}, 0.03f, Coal);
}

void Satchel(Trim& trim) {
    trim.Collar(Snow).front.Layer(4).Line({{0.22f, 1.48f}, {0, 1.2f}, {-0.3f, 0.92f}}, 0.08f, Leather);
    MeshBuilder bag;
    bag.RoundedBox({0.46f, 0.36f, 0.18f}, 0.06f, Yellow)
        .Box({0.26f, 0.2f, 0.02f}, Snow, {{0, 0.2f, 0}, {0, 0, 15}});
    // The leather band is 0.01 wider and deeper than the bag, so it shows on the outside of it.
    // The heights given to `solid` start from another level than those of `front`: the strap ends
    // at 0.92 there, while the bag hangs at -0.04 here.
    trim.solid.Add(bag.Box({0.47f, 0.1f, 0.19f}, Leather, {0, 0.08f, 0}),
                   {{-0.25f, -0.04f, 0.32f}, {0, -28, 0}});
}

void Stole(Trim& trim) {
    // Mirroring stays on until it is turned off. The collar and the cross below lie on the middle
    // line and would otherwise be drawn twice.
    trim.front.Mirror().Line({{0.19f, 0.92f}, {0.17f, 1.5f}}, 0.12f, Violet).Mirror(false);
    trim.front.Line({{-0.04f, 1.47f}, {0.04f, 1.47f}}, 0.08f, Snow);
    trim.front.Line({{0, 1.05f}, {0, 1.3f}}, 0.045f, Gold)
        .Line({{-0.06f, 1.22f}, {0.06f, 1.22f}}, 0.045f, Gold);
}

}  // namespace

// Most outfits are filled by position: top, bottom, shoes, sleeves, hem, trim. Those that name
// their fields do so to skip some, which then keep their defaults. Empty braces in Trunks stand
// for no top and no shoes. Matching colours join pieces into one garment: the bib of Overalls is
// the blue of its trousers, and LabCoat has the same white above and below.
Parts BoyBodies() {
    using enum Sleeves;
    using enum Hem;
    // One plain colour for both jacket and trousers, so that they stay a match; no stripes are
    // drawn.
    constexpr Color Pinstripe = Rgb(0x2b8268);
    return {
        Body("Uniform", {Blue, Navy, Coal, Long, Trousers, Uniform}),
        Body("Tuxedo", {Coal, Coal, Ink, Long, Trousers, Tuxedo}),
        Body("ChefWhites",
             {Snow, Slate, Coal, Long, Trousers, [](Trim& t) { t.Buttons(Coal, 0.13f).Neckerchief(Red); }}),
        Body("Cardigan", {Rgb(0xd9a12e), Leather, Wine, Long, Trousers,
                          [](Trim& t) { t.Panel(0.04f, 0.15f, Cream).Buttons(Cocoa); }}),
        Body("Trunks",
             {{}, Teal, {}, None, Shorts, [](Trim& t) { t.Hoop(0.84f, 0.92f, Snow).Necklace(Snow); }}),
        Body("Jumper", {.top = Green,
                        .bottom = Navy,
                        .shoes = Red,
                        .hem = Shorts,
                        .trim = [](Trim& t) { t.Tie(Yellow).Collar(Snow); },
                        .socks = Snow}),
        Body("Scrubs", {Snow, Teal, Snow, Long, Trousers, Stethoscope}),
        Body("FireCoat", {.top = Red,
                          .bottom = Darker(Red),
                          .shoes = Coal,
                          .trim = [](Trim& t) { t.Hoop(0.92f, 1.02f, Yellow).Hoop(1.2f, 1.3f, Yellow); },
                          .gloves = Yellow}),
        Body("SafetyVest", {Orange, Slate, Tan, Short, Trousers, SafetyVest, Silver}),
        Body("Overalls", {Red, Blue, Cocoa, Short, Trousers, [](Trim& t) { t.Bib(Blue); }}),
        Body("Stripes", {Snow, Navy, Snow, Short, Trousers, Stripes}),
        Body("PirateCoat", {Wine, Coal, Cocoa, Long, Trousers,
                            [](Trim& t) { t.Panel(0.09f, 0.13f, Cream).Buttons(Gold, 0.19f).Belt(Cocoa); }}),
        Body("Waistcoat",
             {Leather, Rgb(0x5b8fd6), Cocoa, Long, Trousers,
              [](Trim& t) { Badge(t.Panel(0.09f, 0.12f, Straw).Belt(Cocoa).Neckerchief(Red)); }, Straw}),
        Body("Studs", {Coal, Wine, Ink, None, Trousers, Studs}),
        Body("Hibiscus", {.top = Rgb(0xff6b6b),
                          .bottom = Straw,
                          .shoes = Leather,
                          .sleeves = Short,
                          .hem = Shorts,
                          .trim = Hibiscus,
                          .socks = Snow}),
        Body("Suit", {Pinstripe, Pinstripe, Coal, Long, Trousers,
                      [](Trim& t) { t.Panel(0.02f, 0.19f, Snow).Tie(Gold); }}),
        Body("PostShirt", {Sky, Navy, Coal, Short, Shorts, Satchel}),
        Body("Cassock", {Coal, Coal, Ink, Long, Gown, Stole}),
        Body("LabCoat", {.top = Snow,
                         .bottom = Snow,
                         .shoes = Coal,
                         .hem = Skirt,
                         .trim =
                             [](Trim& t) {
                                 // The bow sits at the same point as the one of Tuxedo, a little
                                 // smaller, and shares its lime with the gloves.
                                 t.Panel(0.07f, 0.15f, Violet).Pin(Shapes::Ribbon(0.14f, Lime), {0, 1.42f});
                             },
                         .gloves = Lime,
                         .socks = Violet}),
    };
}

}  // namespace Content::Figures
