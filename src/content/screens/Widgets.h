#pragma once

#include <string>
#include <string_view>

#include "content/ui/Kit.h"
#include "game/core/ArrowType.h"

/// What several of the game's screens are made of. Every text given here is a translation key.
namespace Content::Screens {

/// A picture of assets/Sprites/Screens by its file's name.
Engine::SpritePtr Art(std::string_view name);

/// An emoji outlined in ink, like the icons.
Engine::SpritePtr Sticker(std::string_view emoji);

Ui::Tone ToneOf(Orvane::ArrowType feeling);

/// Makes what the text reads now its translation key.
Engine::Text& Translated(Engine::Text& text);

/// Play, Next or Retry: the large breathing button under the thumb.
Engine::Button& AddMainButton(Engine::SceneObject& screen, const std::string& text, Engine::SpritePtr icon);

/// A disc with a word across its foot. The word names the object too.
Engine::Button& AddCaptionedButton(Engine::SceneObject& parent, const std::string& caption,
                                   const Ui::Box& box, const Ui::Tone& tone, Engine::SpritePtr icon);

/// The headline of a level's end, on a ribbon that springs in.
Engine::SceneObject& AddHeadline(Engine::SceneObject& screen, const std::string& text, const Ui::Tone& tone);

/// A soft light that lifts a picture off a coloured face.
void AddGlow(Engine::SceneObject& parent, const Ui::Box& box);

/// The mark of what the player has, where an ad badge would be.
Engine::SceneObject& AddTick(Engine::SceneObject& parent);

/// The stored level as "Level 7", in the player's language.
Engine::Text& AddLevelLabel(Engine::SceneObject& parent, const Ui::Box& box, float size);

}  // namespace Content::Screens
