/*
 * Puts up two kinds of advertising board, each as an object of its own with its faces as children.
 * Both builders work out the board's size and middle, draw frame and supports as one prop, and
 * hand it to Stand, which adds the collider; AddFace then hangs the poster on the result. The
 * mesh, the collider and the faces share the same `middle`, so they stay in line when the height
 * changes.
 */
#include "content/decors/props/Billboard.h"

#include "content/decors/Palette.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprites.h"

namespace Content::Decors {
namespace {

/// What a face shows while no advertisement does.
constexpr const char* Poster = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="180">
<rect width="320" height="180" fill="#ffd95e"/>
<path d="M160 90L0 0V50zM160 90L0 130V180zM160 90L320 0V50zM160 90L320 130V180z" fill="#ffe896"/>
<path d="M160 90L80 0H130zM160 90L190 0H240zM160 90L80 180H130zM160 90L190 180H240z" fill="#ffe896"/>
<path d="M160 156C60 96 96 10 160 56C224 10 260 96 160 156z" fill="#ff5c8a" stroke="#fff" stroke-width="8"/>
<path d="M54 132L126 104M196 76L254 54" stroke="#46557f" stroke-width="9" stroke-linecap="round"/>
<path d="M282 43L244 38L257 72zM36 124L62 114L80 122L72 141L46 151L54 132z" fill="#2fbfb4"/>
</svg>)svg";

/// A poster face that looks to -z from `at`, with a material of its own for an ad to paint over.
SceneObject& AddFace(SceneObject& board, std::string name, Vec2 size, Vec3 at) {
    // The face is a child of the board, so `at` is measured from the board's own origin and the
    // face moves with it.
    SceneObject& surface = board.AddChild(std::move(name), at);
    MeshRenderer& face =
        surface.Add<MeshRenderer>(Prop().Quad(size, White).Build(),
                                  UnlitMaterial(White, Sprites::FromSvg(Poster)->texture, Blend::Opaque));
    // The face is a thin sheet just off the board, which casts the shadow for both.
    face.castsShadow = face.receivesShadow = false;
    return surface;
}

/// The board as its own object, which shots land on and which casts a shadow.
SceneObject& Stand(DecorBuilder& decor, std::string name, const Prop& prop, const Spot& spot, Vec3 board,
                   float middle) {
    SceneObject& stand = decor.Separate(std::move(name), prop, spot.ToPlacement());
    stand.Get<MeshRenderer>().castsShadow = true;
    BoxCollider& collider = stand.Add<BoxCollider>();
    // The box covers the board alone and leaves the legs or post without a collider.
    collider.center = {0, middle, 0};
    collider.size = board;
    return stand;
}

}  // namespace

void AddBillboard(DecorBuilder& decor, const Spot& spot, Color frame, float legs) {
    constexpr Vec2 Face{4.8f, 2.7f};
    constexpr Vec3 Board{Face.x + 0.5f, Face.y + 0.5f, 0.3f};
    // With the default legs of 2.5 this is 3.85. The board reaches 0.25 below the face, so it
    // overlaps the tops of the legs.
    const float middle = legs + Face.y / 2;

    Prop hoarding;
    hoarding.RoundedBox(Board, 0.12f, frame, {0, middle, 0});
    hoarding.AddPair(Prop().Box({0.25f, legs, 0.2f}, Shade(frame, 0.8f)), {1.6f, legs / 2, 0});
    SceneObject& billboard = Stand(decor, "Billboard", hoarding, spot, Board, middle);
    AddFace(billboard, "AdSurface", Face, {0, middle, -Board.z / 2 - 0.03f});
    // The half turn makes this face look to +z; without it, it would look into the board.
    AddFace(billboard, "Back", Face, {0, middle, Board.z / 2 + 0.03f}).SetLocalRotation(Euler(0, 180, 0));
}

void AddPosterBoard(DecorBuilder& decor, const Spot& spot, Color frame, float post) {
    constexpr Vec2 Face{3.2f, 1.8f};
    constexpr Vec3 Board{Face.x + 0.4f, Face.y + 0.4f, 0.26f};
    constexpr float Knob = 0.17f;
    // Here `post` is measured to the frame and not to the face, hence Board.y: the default of 2
    // gives 3.1, and a top of 4.2.
    const float middle = post + Board.y / 2;
    const float top = post + Board.y;
    const Color trim = Shade(frame, 0.8f);

    Prop board;
    // Pairs of radius and height, from the wide foot up to 0.1 inside the frame. The heights keep
    // rising only while `post` is above 0.4.
    board.Detail(10).Lathe({{0.55f, 0}, {0.5f, 0.2f}, {0.2f, 0.32f}, {0.14f, 0.5f}, {0.14f, post + 0.1f}},
                           trim);
    board.RoundedBox(Board, 0.14f, frame, {0, middle, 0});
    board.RoundedBox({Board.x + 0.3f, 0.22f, Board.z + 0.18f}, 0.08f, trim, {0, top + 0.08f, 0});
    // The rail ends 0.08 + 0.11 = 0.19 above the board, and adding the radius rests each knob on
    // it.
    board.AddPair(Prop().Detail(8).Sphere(Knob, Gold), {Board.x / 2, top + 0.19f + Knob, 0});
    SceneObject& stand = Stand(decor, "PosterBoard", board, spot, Board, middle);
    AddFace(stand, "AdPlacement", Face, {0, middle, -Board.z / 2 - 0.03f});
}

}  // namespace Content::Decors
