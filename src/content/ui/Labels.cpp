/*
 * Creates text objects in a heavy and a plain style, both by way of `AddLabel`, so a change there
 * reaches body text too.
 */
#include "content/ui/Labels.h"

namespace Content::Ui {

using namespace Engine;

TextStyle LabelStyle(float size) {
    return {.size = size,
            .shrinkToFit = true,
            .weight = 0.028f,
            .outline = 0.085f,
            .outlineColor = Palette::Ink,
            .shadowOffset = {0, -0.07f},
            .shadowColor = Palette::Ink};
}

TextStyle BodyStyle(float size) {
    return {.size = size, .shrinkToFit = true, .lineSpacing = 1.35f, .weight = 0.01f};
}

Text& AddLabel(SceneObject& parent, std::string name, const Box& box, std::string text, float size,
               Color color) {
    auto& label = AddRect(parent, std::move(name), box).Add<Text>();
    label.text = std::move(text);
    label.style = LabelStyle(size);
    label.color = color;
    return label;
}

Text& AddBodyText(SceneObject& parent, std::string name, const Box& box, std::string text, float size) {
    Text& body = AddLabel(parent, std::move(name), box, std::move(text), size, Palette::BodyText);
    // Replaces the whole style, outline and shadow included, so it must come after `AddLabel`. The
    // colour is a separate field and stays.
    body.style = BodyStyle(size);
    return body;
}

}  // namespace Content::Ui
