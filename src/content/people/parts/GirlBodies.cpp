/*
 * Describes the girls' outfits as data: colours, sleeves, hem and extras, with a trim function for
 * whatever makes an outfit its own. A trim function receives a Trim and adds to it, either as
 * solid shapes in trim.solid, as flat decals in trim.front, or through helpers such as Panel, Hoop
 * and Pin that can be chained. Heights differ between the two: the hood round the neck is solid at
 * 0.72, while a star on the chest is a decal at 1.14. Longer trims are named functions above the
 * list, and short ones are lambdas within it.
 */
#include "content/people/Palette.h"
#include "content/people/parts/Outfit.h"
#include "content/people/parts/Shapes.h"
#include "content/people/parts/Wardrobe.h"

namespace Content::Figures {
namespace {

using namespace Engine;
using namespace Paint;

void PuffedSleeves(Trim& trim, Color color) {
    // One ball at the right distance from the middle is enough, as AddPair supplies the other
    // shoulder.
    trim.solid.AddPair(MeshBuilder().Detail(8).Sphere(0.18f, color), {0.39f, 0.58f, 0});
}

void BallGown(Trim& trim) {
    // The helpers hand back the trim they were called on, so the whole chain can be passed on as
    // the argument.
    PuffedSleeves(trim.Panel(0.03f, 0.17f, Lilac).Hoop(0.92f, 1.0f, Gold).Necklace(Gold), Lilac);
}

void PaintSpots(Trim& trim) {
    trim.front.Dot({0.18f, 1.2f}, 0.075f, Red).Dot({-0.15f, 1.04f}, 0.085f, Blue);
    trim.front.Dot({0.1f, 1.0f}, 0.055f, Green).Dot({-0.2f, 1.27f}, 0.055f, Gold);
    trim.Pin(Shapes::Ribbon(0.18f, Coal), {0, 1.42f});
}

void Hoodie(Trim& trim) {
    trim.solid.Detail(10).Torus(0.27f, 0.11f, Darker(Violet), {{0, 0.72f, -0.08f}, {20, 0, 0}});
    trim.front.Fill(Star({0, 1.14f}, 0.17f), Yellow);
}

void RaceNumber(Trim& trim) {
    // Layer is raised after the white patch and before the strokes, so that the ink lies on top.
    // It must stay between them.
    trim.front.Fill({{-0.16f, 1.02f}, {0.16f, 1.02f}, {0.16f, 1.32f}, {-0.16f, 1.32f}}, Snow).Layer(2);
    trim.front.Line({{0, 1.08f}, {0, 1.26f}}, 0.05f, Ink).Line({{0, 1.26f}, {0.06f, 1.21f}}, 0.04f, Ink);
}

void Quilted(Trim& trim) {
    // Each stripe is 0.05 high, so they cover 1.02 to 1.07 and 1.22 to 1.27.
    for (const float height : {1.02f, 1.22f}) trim.Hoop(height, height + 0.05f, Snow);
    trim.Neckerchief(Magenta);
}

void Sequins(Trim& trim) {
    // Mirroring has to be switched on before the stars are drawn. Three stars then give six, and
    // they keep to one side of x = 0 so that they do not run into their own reflections: the
    // nearest reaches from 0.14 to 0.02.
    trim.Hoop(0.92f, 1.0f, Gold).front.Mirror();
    for (const Vec2 at : {Vec2(0.08f, 1.34f), Vec2(0.23f, 1.24f), Vec2(0.1f, 1.12f)})
        trim.front.Fill(Star(at, 0.06f), Yellow);
}

}  // namespace

// Outfits are written either in order, as top, bottom, shoes, sleeves, hem and trim, or with named
// fields. Named fields must follow the order in which they are declared, and those left out, such
// as the hem of the dungarees, take the default. Both enums are opened here, so a trim function
// named like one of their values would be hidden inside this function.
Parts GirlBodies() {
    using enum Sleeves;
    using enum Hem;
    // Named here because a single outfit uses it, for the socks of the tutu.
    constexpr Color Rose = Rgb(0xffb9d2);
    return {
        Body("WeddingGown", {.top = Snow,
                             .bottom = Snow,
                             .shoes = Snow,
                             .sleeves = None,
                             .hem = Gown,
                             .trim = [](Trim& t) { PuffedSleeves(t.Hoop(0.92f, 1.02f, Pink), Snow); },
                             .gloves = Snow}),
        Body("Twinset", {Lilac, Darker(Lilac), Wine, Long, Skirt,
                         [](Trim& t) { t.Panel(0.06f, 0.12f, Violet).Necklace(Snow); }}),
        Body("Swimsuit", {Red,
                          Red,
                          {},
                          None,
                          Shorts,
                          [](Trim& t) {
                              // Pin places a solid shape on the chest at a height on the same
                              // scale as the decals.
                              t.Pin(Shapes::Plus(0.22f, Snow), {0, 1.27f});
                          }}),
        Body("Blouse", {.top = Yellow,
                        .bottom = Navy,
                        .shoes = Red,
                        .sleeves = Short,
                        .hem = Skirt,
                        .trim =
                            [](Trim& t) {
                                // The ribbon sits at 1.38, high enough to close the collar.
                                t.Collar(Snow).Pin(Shapes::Ribbon(0.13f, Red), {0, 1.38f});
                            },
                        .socks = Snow}),
        Body("Blazer", {Wine, Coal, Wine, Long, Skirt,
                        [](Trim& t) { t.Panel(0.03f, 0.17f, Cream).Collar(Snow).Buttons(Gold); }}),
        Body("NurseDress", {.top = Sky,
                            .bottom = Sky,
                            .shoes = Snow,
                            .sleeves = Short,
                            .hem = Skirt,
                            .trim =
                                [](Trim& t) {
                                    // The apron panel goes on before the cross, which is then
                                    // pinned over it.
                                    t.Panel(0.22f, 0.17f, Snow).Pin(Shapes::Plus(0.2f, Magenta), {0, 1.2f});
                                },
                            .socks = Snow}),
        Body("Tutu", {.top = Pink,
                      .bottom = Pink,
                      .shoes = Magenta,
                      .sleeves = None,
                      .hem = Tutu,
                      .trim =
                          [](Trim& t) {
                              t.front.Fill(Heart({0, 1.24f}, 0.12f), Snow);
                          },
                      .socks = Rose}),
        Body("BallGown", {.top = Violet,
                          .bottom = Violet,
                          .shoes = Gold,
                          .sleeves = None,
                          .hem = Gown,
                          .trim = BallGown,
                          .gloves = Snow}),
        Body("Smock",
             {.top = Cream, .bottom = Cream, .shoes = Red, .hem = Skirt, .trim = PaintSpots, .socks = Coal}),
        Body("Hoodie", {Violet, Coal, Yellow, Long, Shorts, Hoodie}),
        Body("RunningKit", {Lime, Magenta, Snow, None, Shorts, RaceNumber}),
        Body("Apron", {Snow, Orange, Coal, Short, Skirt, [](Trim& t) { t.Bib(Orange); }}),
        Body("SkiSuit", {.top = Teal,
                         .bottom = Teal,
                         .shoes = Snow,
                         .trim = Quilted,
                         .gloves = Magenta,
                         .limbGirth = 1.12f}),
        Body("Sequins", {Magenta, Magenta, Gold, None, Gown, Sequins}),
        Body("Dungarees", {.top = Cream,
                           .bottom = Green,
                           .shoes = Yellow,
                           .sleeves = Short,
                           .trim = [](Trim& t) { t.Bib(Green); },
                           .gloves = Yellow}),
    };
}

}  // namespace Content::Figures
