/*
 * Builds slab and disc buttons from a rectangle, a face and child objects for the icon and the
 * label. Both kinds get their face and their disabled look from `MakeButton`. The parts of a slab
 * are measured from its height, so one set of proportions serves every size. The label is later
 * found again by its child name.
 */
#include "content/ui/Buttons.h"

#include <stdexcept>

#include "content/ui/Labels.h"
#include "content/ui/Pictures.h"
#include "engine/ui/Sprites.h"

namespace Content::Ui {

using namespace Engine;

namespace {

/// How far above its rectangle's middle a slab's face is centred, for the lip and the shadow below it.
constexpr float FaceLift = 13;
constexpr Color DisabledTint{0.68f, 0.68f, 0.76f, 1};

}  // namespace

Button& MakeButton(SceneObject& object, SpritePtr face) {
    auto& button = object.Add<Button>();
    button.image = object.Add<Image>();
    button.image->sprite = std::move(face);
    button.disabledTint = DisabledTint;
    return button;
}

Button& AddTextButton(SceneObject& parent, std::string name, const Box& box, const Tone& tone,
                      std::string text, SpritePtr icon) {
    SceneObject& object = AddRect(parent, std::move(name), box);
    Button& button = MakeButton(object, SlabSprite(tone));

    // For a height of 200 the margin is 44, the icon 112, the text 80 and the gap 32, so the label
    // starts 188 from the left. Without an icon it starts at 44.
    const float height = box.size.y;
    const float margin = height * 0.22f;
    const float iconSide = icon ? height * 0.56f : 0;
    const float textSize = height * 0.4f;
    // Taken while the icon is still ours. A long word shrinks to its box, so the gap holds in every language.
    const float gap = icon ? IconWordGap * textSize : 0;
    if (icon)
        AddPicture(object, "Icon", At(Anchor::Left, {margin + iconSide / 2, FaceLift}, iconSide),
                   std::move(icon));
    // The extra inset below is twice the lift, which raises the label's middle by 13, level with
    // the icon: at a height of 200 it is 52 below and 26 above.
    const float edge = height * 0.13f;
    AddLabel(object, "Label", Inset(margin + iconSide + gap, edge + 2 * FaceLift, margin, edge),
             std::move(text), textSize);
    return button;
}

Button& AddIconButton(SceneObject& parent, std::string name, const Box& box, const Tone& tone,
                      SpritePtr icon) {
    SceneObject& object = AddRect(parent, std::move(name), box);
    Button& button = MakeButton(object, DiscSprite(tone));
    // The icon spans 62% of the disc each way, with its middle at 54% of the height.
    AddPicture(object, "Icon", {{0.19f, 0.23f}, {0.81f, 0.85f}, Vec2(0), Vec2(0)}, std::move(icon));
    return button;
}

Text& LabelOf(const Button& button) {
    // The name must match the one given in `AddTextButton`. A disc has no such child, so it ends
    // in the throw.
    const SceneObject* label = button.Object().FindChild("Label");
    if (!label) throw std::logic_error(button.Object().name + " has no label");
    return label->Get<Text>();
}

SceneObject& AddAdBadge(const Button& button) {
    const Box corner = At(Anchor::TopRight, {-24, -16}, {104, 84});
    SceneObject& badge =
        AddPicture(button.Object(), "AdBadge", corner, Sprites::Load("Sprites/AdBadge")).Object();
    badge.SetLocalRotation(Euler(0, 0, -10));
    return badge;
}

}  // namespace Content::Ui
