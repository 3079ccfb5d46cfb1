#include "content/decors/props/Billboard.h"

#include "content/decors/Palette.h"
#include "engine/render/MeshRenderer.h"

namespace Content::Decors {

void AddBillboard(DecorBuilder& decor, const Spot& spot, Color frame, float legs) {
    constexpr Vec2 Face{4.8f, 2.7f};
    const float middle = legs + Face.y / 2;

    Prop hoarding;
    hoarding.RoundedBox({Face.x + 0.5f, Face.y + 0.5f, 0.3f}, 0.12f, frame, {0, middle, 0});
    hoarding.AddPair(Prop().Box({0.25f, legs, 0.2f}, Shade(frame, 0.8f)), {1.6f, legs / 2, 0});
    SceneObject& billboard = decor.Separate("Billboard", hoarding, spot.ToPlacement());
    billboard.Get<MeshRenderer>().castsShadow = true;

    SceneObject& surface = billboard.AddChild("AdSurface", {0, middle, -0.18f});
    MeshRenderer& face = surface.Add<MeshRenderer>(Prop().Quad(Face, White).Build(),
                                                   UnlitMaterial(Cream, nullptr, Blend::Opaque));
    face.castsShadow = face.receivesShadow = false;
}

}  // namespace Content::Decors
