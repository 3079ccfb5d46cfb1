/*
 * Supplies the parts that the house screens are put together from, from a whole canvas down to a
 * single label. AddFrame places a piece, and AddImage and AddText put something visible on it;
 * pills, cards and tags are built from those. Builders such as AddText hand back a reference to
 * what they made, which callers go on to adjust.
 */
#include "services/local/house/HouseStyle.h"

#include "engine/core/AssetCache.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"

namespace Services::House {

SceneObject& OpenCanvas(std::string name, Depth depth, Vec2 reference) {
    SceneObject& root = World::Current().AddRoot(std::move(name));
    root.MakePersistent();
    // The Depth value is the sort order itself, so a dialog at 1001 covers a banner at 1000, and a
    // full-screen ad at 1002 covers both.
    root.Add<Canvas>().sortOrder = static_cast<int>(depth);
    auto& scaler = root.Add<CanvasScaler>();
    scaler.referenceResolution = reference;
    scaler.mode = ScaleMode::Fit;
    return root;
}

SceneObject& AddDialogCard(SceneObject& canvas, Vec2 size) {
    AddImage(canvas, nullptr, Ink.WithAlpha(0.75f)).blocksTouches = true;
    // The shadow is 100 units larger than the card and 24 lower, and is made first so that it lies
    // beneath.
    AddImage(AddFrame(canvas, "Shadow", {{0, -24}, size + Vec2(100)}), Sprites::RoundedRect(130, 90),
             Ink.WithAlpha(0.6f));
    return AddImage(AddFrame(canvas, "Card", {{0, 0}, size}), Sprites::RoundedRect(80)).Object();
}

SceneObject& AddFrame(SceneObject& parent, std::string_view name, const Frame& frame) {
    SceneObject& object = parent.AddChild(std::string(name), Vec3(frame.center, 0));
    auto& rect = object.Add<RectTransform>();
    // With both anchors on one point the size does not depend on the parent, and sizeDelta is the
    // size itself.
    rect.anchorMin = rect.anchorMax = frame.anchor;
    rect.sizeDelta = frame.size;
    return object;
}

Image& AddImage(SceneObject& object, SpritePtr sprite, Color color) {
    auto& image = object.Add<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Image& AddEmoji(SceneObject& parent, std::string_view emoji, Vec2 center, float size) {
    Image& image = AddImage(AddFrame(parent, "Emoji", {center, Vec2(size)}), Sprites::Emoji(emoji));
    image.preserveAspect = true;
    return image;
}

Text& AddText(SceneObject& parent, std::string_view text, const Frame& frame, float size, Color color,
              const Localizer& localize) {
    auto& label = AddFrame(parent, "Text", frame).Add<Text>();
    label.text = text;
    label.color = color;
    // This replaces the whole style, so callers change single fields on the label returned.
    label.style = {.size = size, .shrinkToFit = true, .weight = 0.015f};
    // The object goes to localize only once its text holds the key.
    if (localize) localize(label.Object());
    return label;
}

Button& AddPill(SceneObject& parent, std::string_view name, const Frame& frame, Color color) {
    constexpr float Lip = 14;
    const SpritePtr pill = Sprites::RoundedRect(frame.size.y / 2);
    SceneObject& object = AddFrame(parent, name, frame);
    // The lip is the same pill 14 units lower, so a strip of it shows below the face; the
    // multiplier darkens the colour and keeps its alpha.
    AddImage(AddFrame(object, "Lip", {{0, -Lip}, frame.size}), pill, color * Color{0.72f, 0.7f, 0.8f, 1});
    auto& button = object.Add<Button>();
    button.image = AddImage(object.AddChild("Face"), pill, color);
    return button;
}

Button& AddTextButton(SceneObject& parent, std::string_view name, const Frame& frame, Color color,
                      std::string_view label, const Localizer& localize) {
    Button& button = AddPill(parent, name, frame, color);
    // An 820 x 170 button leaves 710 x 130 for its label.
    AddText(button.Object(), label, {{0, 0}, frame.size - Vec2(110, 40)}, 68, White, localize).style.weight =
        0.03f;
    return button;
}

void AddAdTag(SceneObject& parent, const Frame& frame, const Localizer& localize) {
    SceneObject& tag = AddFrame(parent, "AdTag", frame);
    AddImage(tag, Sprites::RoundedRect(24), Ink.WithAlpha(0.3f));
    AddText(tag, "Ad", {{0, 0}, frame.size - Vec2(24, 12)}, 42, White, localize).style.wrap = false;
}

SpritePtr Gradient(const Creative& creative) {
    return Cached<const Sprite>(std::string("House/") + creative.id, [&creative] {
        constexpr int Rows = 128;
        Bitmap column(1, Rows);
        for (int row = 0; row < Rows; ++row) {
            // Dividing by Rows - 1 lets the last row reach the deep colour exactly: row 0 is
            // light, row 127 is deep. One column is enough, as the colour changes only downwards.
            const float depth = static_cast<float>(row) / (Rows - 1);
            column.At(0, row) = ToPixel(creative.light * (1 - depth) + creative.deep * depth);
        }
        return Sprite{std::make_shared<Texture>(std::move(column))};
    });
}

}  // namespace Services::House
