#pragma once

#include <string>

#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "engine/ui/Text.h"

namespace Content::Ui {

/// In canvas units.
namespace FontSize {
inline constexpr float Title = 104;
inline constexpr float Large = 80;
inline constexpr float Normal = 62;
inline constexpr float Small = 46;
}  // namespace FontSize

/// Heavy, outlined and shadowed: readable over anything. Both styles wrap and shrink to fit.
Engine::TextStyle LabelStyle(float size);

/// Without an outline, for dark text on a card.
Engine::TextStyle BodyStyle(float size);

Engine::Text& AddLabel(Engine::SceneObject& parent, std::string name, const Box& box, std::string text,
                       float size = FontSize::Normal, Engine::Color color = Engine::White);

Engine::Text& AddBodyText(Engine::SceneObject& parent, std::string name, const Box& box, std::string text,
                          float size = FontSize::Normal);

}  // namespace Content::Ui
