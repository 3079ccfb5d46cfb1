#include "content/decors/props/Billboard.h"

#include "content/decors/Palette.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprites.h"

namespace Content::Decors {
namespace {

/// What the face shows while no advertisement does.
constexpr const char* Poster = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="180">
<rect width="320" height="180" fill="#ffd95e"/>
<path d="M160 90L0 0V50zM160 90L0 130V180zM160 90L320 0V50zM160 90L320 130V180z" fill="#ffe896"/>
<path d="M160 90L80 0H130zM160 90L190 0H240zM160 90L80 180H130zM160 90L190 180H240z" fill="#ffe896"/>
<path d="M160 156C60 96 96 10 160 56C224 10 260 96 160 156z" fill="#ff5c8a" stroke="#fff" stroke-width="8"/>
<path d="M54 132L126 104M196 76L254 54" stroke="#46557f" stroke-width="9" stroke-linecap="round"/>
<path d="M282 43L244 38L257 72zM36 124L62 114L80 122L72 141L46 151L54 132z" fill="#2fbfb4"/>
</svg>)svg";

}  // namespace

void AddBillboard(DecorBuilder& decor, const Spot& spot, Color frame, float legs) {
    constexpr Vec2 Face{4.8f, 2.7f};
    constexpr Vec3 Board{Face.x + 0.5f, Face.y + 0.5f, 0.3f};
    const float middle = legs + Face.y / 2;

    Prop hoarding;
    hoarding.RoundedBox(Board, 0.12f, frame, {0, middle, 0});
    hoarding.AddPair(Prop().Box({0.25f, legs, 0.2f}, Shade(frame, 0.8f)), {1.6f, legs / 2, 0});
    SceneObject& billboard = decor.Separate("Billboard", hoarding, spot.ToPlacement());
    billboard.Get<MeshRenderer>().castsShadow = true;
    BoxCollider& board = billboard.Add<BoxCollider>();
    board.center = {0, middle, 0};
    board.size = Board;

    const auto addFace = [&](std::string name, float z) {
        SceneObject& surface = billboard.AddChild(std::move(name), {0, middle, z});
        MeshRenderer& face =
            surface.Add<MeshRenderer>(Prop().Quad(Face, White).Build(),
                                      UnlitMaterial(White, Sprites::FromSvg(Poster)->texture, Blend::Opaque));
        face.castsShadow = face.receivesShadow = false;
        return &surface;
    };
    addFace("AdSurface", -Board.z / 2 - 0.03f);
    addFace("AdPlacement", Board.z / 2 + 0.03f)->SetLocalRotation(Euler(0, 180, 0));
}

}  // namespace Content::Decors
