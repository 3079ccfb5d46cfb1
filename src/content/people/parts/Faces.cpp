/*
 * Fills a wardrobe with faces and the complexion that belongs to each. Add is the one way in: it
 * pushes a face and a colour together, so the two lists stay in step by index. A face holds a
 * function that takes the skin colour and returns one piece on the head joint. The plain faces use
 * it to tint flat decals, while moustaches, beards and earrings are solid meshes that ignore it.
 */
#include "content/people/Decals.h"
#include "content/people/Expression.h"
#include "content/people/Palette.h"
#include "content/people/parts/Wardrobe.h"

namespace Content::Figures {
namespace {

using namespace Engine;
using namespace Paint;

constexpr Color Fair = Rgb(0xffd9bd);
constexpr Color Peach = Rgb(0xfcc59b);
constexpr Color Bronze = Rgb(0xe3a26e);
constexpr Color Brown = Rgb(0xb87748);
constexpr Color Deep = Rgb(0x9a6040);

/// Markings lie under the expression, so that tears and blushes cover them.
Decals Markings() {
    return Decals(OnFace).Layer(-1).Mirror();
}

MeshPtr Rosy(Color skin) {
    // Blending from the skin colour keeps the blush in tone with dark and fair complexions alike.
    return Markings()
        .Fill(Oval({0.275f, -0.125f}, {0.065f, 0.045f}), Lerp(skin, Rgb(0xff7d8c), 0.55f))
        .Build();
}

MeshPtr Freckled(Color skin) {
    Decals face = Markings();
    // Three dots on one cheek become six, as Markings has already switched on mirroring.
    for (const Vec2 at : {Vec2(0.21f, -0.125f), Vec2(0.28f, -0.105f), Vec2(0.26f, -0.17f)}) {
        face.Dot(at, 0.017f, Lerp(skin, Ginger, 0.7f));
    }
    return face.Build();
}

MeshBuilder Moustache(Color color) {
    MeshBuilder half;
    // The half is centred at 0.095 and is 0.11 long each way, so the two halves join under the
    // nose.
    half.Detail(8).Ellipsoid({0.11f, 0.042f, 0.045f}, color, {{0.095f, -0.125f, 0.42f}, {0, 16, -12}});
    return MeshBuilder().AddPair(half);
}

MeshBuilder Handlebar(Color color) {
    MeshBuilder curl;
    // The curl starts inside the end of the moustache, which hides the joint, and then sweeps out
    // and up.
    curl.Detail(5).Tube({{0.16f, -0.14f, 0.41f}, {0.25f, -0.14f, 0.38f}, {0.3f, -0.07f, 0.36f}}, 0.024f,
                        color);
    return Moustache(color).AddPair(curl);
}

MeshBuilder Beard(Color color) {
    MeshBuilder side;
    side.Detail(7).Ellipsoid({0.09f, 0.15f, 0.13f}, color, {{0.37f, -0.2f, 0.14f}, {0, 0, -20}});
    side.Sphere(0.135f, color, {0.23f, -0.35f, 0.2f});
    // The chin piece is added after the pair because it sits on the centre line and is needed
    // once.
    return Moustache(color).AddPair(side).Detail(8).Ellipsoid({0.2f, 0.16f, 0.16f}, color,
                                                              {0, -0.45f, 0.24f});
}

// The model must be a plain function or a lambda without captures, since it is taken as a function
// pointer. Pushing to one list without the other would give later faces the wrong skin.
void Add(Wardrobe& wardrobe, std::string_view name, Color complexion, MeshPtr (*model)(Color skin)) {
    wardrobe.faces.push_back({name, [model](Color skin) { return Pieces{{Joint::Head, model(skin)}}; }});
    wardrobe.complexions.push_back(complexion);
}

void AddPlainFaces(Wardrobe& wardrobe) {
    Add(wardrobe, "Fair", Fair, Rosy);
    Add(wardrobe, "Peach", Peach, Rosy);
    Add(wardrobe, "Bronze", Bronze, Rosy);
    Add(wardrobe, "Brown", Brown, Rosy);
    Add(wardrobe, "Deep", Deep, Rosy);
    Add(wardrobe, "Freckled", Fair, Freckled);
}

}  // namespace

void AddBoyFaces(Wardrobe& wardrobe) {
    AddPlainFaces(wardrobe);
    // The colour is left unnamed here because hair does not depend on the skin, but the parameter
    // must stay to match Add.
    Add(wardrobe, "Moustache", Bronze, [](Color) { return Moustache(Cocoa).Build(); });
    Add(wardrobe, "GreyMoustache", Peach, [](Color) { return Handlebar(Snow).Build(); });
    Add(wardrobe, "Handlebar", Peach, [](Color) { return Handlebar(Coal).Build(); });
    Add(wardrobe, "WhiteBeard", Peach, [](Color) { return Beard(Snow).Build(); });
    Add(wardrobe, "GingerBeard", Fair, [](Color) { return Beard(Ginger).Build(); });
    Add(wardrobe, "BlackBeard", Bronze, [](Color) { return Beard(Coal).Build(); });
}

void AddGirlFaces(Wardrobe& wardrobe) {
    AddPlainFaces(wardrobe);
    Add(wardrobe, "Earrings", Brown, [](Color) {
        MeshBuilder hoop;
        // The quarter turn stands the ring up so that its opening faces forward.
        hoop.Detail(8).Torus(0.09f, 0.022f, Gold, {{0.47f, -0.21f, 0.05f}, {90, 0, 0}});
        return MeshBuilder().AddPair(hoop).Build();
    });
}

}  // namespace Content::Figures
