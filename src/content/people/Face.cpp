/*
 * Puts two renderers on a head joint: a lit white head tinted with the skin, and unlit features
 * whose mesh is swapped to change the expression. The drawings are made ahead for the whole table
 * and cached, one set with lashes and one without. After `Follow`, animation events lead to
 * `Show`, which changes both mesh and tint.
 */
#include "content/people/Face.h"

#include "content/people/Rig.h"
#include "engine/core/AssetCache.h"
#include "engine/math/Scalar.h"
#include "engine/render/MeshBuilder.h"

namespace Content::Figures {
namespace {

using namespace Engine;

/// White, for the material to colour.
MeshPtr BareHead() {
    // Slightly darker than the white of the head, so ears and nose stay a shade apart under any
    // skin colour.
    const Color shaded{1, 0.88f, 0.86f};
    MeshBuilder ear;
    ear.Detail(7).Ellipsoid({0.06f, 0.1f, 0.075f}, shaded);
    MeshBuilder head;
    head.Detail(20).Sphere(Build::HeadRadius, White).AddPair(ear, {0.45f, -0.04f, 0.02f});
    return head.Detail(8).Ellipsoid({0.06f, 0.048f, 0.055f}, shaded, OnFace({0, -0.065f})).Build();
}

std::vector<MeshPtr> DrawAll(bool hasLashes) {
    std::vector<MeshPtr> drawings;
    for (const Expression& expression : Expressions())
        drawings.push_back(DrawExpression(expression, hasLashes));
    return drawings;
}

}  // namespace

Face& Face::AddTo(SceneObject& head, Color skin, bool hasLashes) {
    Face& face = head.Add<Face>();
    face._skin = skin;
    // The two sets need separate keys, or the first one drawn would serve for both.
    face._drawings = Cached<const std::vector<MeshPtr>>(hasLashes ? "Faces with lashes" : "Faces",
                                                        [&] { return DrawAll(hasLashes); });
    face._head = head.Add<MeshRenderer>(Cached<const Mesh>("Bare head", BareHead), LitMaterial());
    face._head->receivesShadow = false;
    face._features = head.Add<MeshRenderer>(nullptr, UnlitMaterial(White, nullptr, Blend::Opaque));
    face._features->castsShadow = false;
    face._features->receivesShadow = false;
    // Comes last because `Show` uses the drawings and both renderers.
    face.Show(Expressions().front());
    return face;
}

void Face::Follow(Animator& animator) {
    for (const Expression& expression : Expressions()) {
        // The handler keeps a reference to the entry, which is sound because the table is static.
        animator.On(expression.name, *this, [this, &expression] { Show(expression); });
    }
}

void Face::Show(const Expression& expression) {
    // The index is the entry's distance from the start of the table, so `expression` must be an
    // element of `Expressions()` itself and not a copy.
    _features->mesh = (*_drawings)[&expression - Expressions().data()];
    // With a flush of alpha 0 the skin is unchanged. The target is made opaque first, so that the
    // alpha serves only as the amount of the blend.
    _head->material->color = Lerp(_skin, expression.flush.WithAlpha(1), expression.flush.a);
}

}  // namespace Content::Figures
