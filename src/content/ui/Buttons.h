#pragma once

#include <string>

#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Content::Ui {

/// What keeps a word off the icon beside it, in the word's font sizes.
inline constexpr float IconWordGap = 0.4f;

/// The size of Play, Next and Retry, at `Anchor::Thumb`.
inline constexpr Engine::Vec2 MainButtonSize{720, 250};

/// Makes a placed object a button whose `image` shows `face`.
Engine::Button& MakeButton(Engine::SceneObject& object, Engine::SpritePtr face);

/// A slab with a label, and an icon to its left if given. The box has a fixed height, which sizes both.
Engine::Button& AddTextButton(Engine::SceneObject& parent, std::string name, const Box& box, const Tone& tone,
                              std::string text, Engine::SpritePtr icon = nullptr);

/// A disc with an icon or an emoji, in a square box.
Engine::Button& AddIconButton(Engine::SceneObject& parent, std::string name, const Box& box, const Tone& tone,
                              Engine::SpritePtr icon);

/// The label of a button made above; throws if it has none.
Engine::Text& LabelOf(const Engine::Button& button);

/// Pins the mark of everything that costs an ad to the button's upper right corner.
Engine::SceneObject& AddAdBadge(const Engine::Button& button);

}  // namespace Content::Ui
