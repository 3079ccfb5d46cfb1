#pragma once

#include <string>
#include <string_view>

#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "engine/ui/Image.h"

namespace Content::Ui {

/// A square picture of assets/Sprites/Icons by its file's name, such as "Gear". All are outlined in ink.
Engine::SpritePtr Icon(std::string_view name);

/// A glossy slab with a lip, sliced to any size.
Engine::SpritePtr SlabSprite(const Tone& tone);

/// The same surface as a disc.
Engine::SpritePtr DiscSprite(const Tone& tone);

/// The sheet of a dialog, sliced to any size.
Engine::SpritePtr CardSprite();

/// Stretched or sliced over the box.
Engine::Image& AddImage(Engine::SceneObject& parent, std::string name, const Box& box,
                        Engine::SpritePtr sprite, Engine::Color color = Engine::White);

/// At its own proportions inside the box: an icon, an emoji, a portrait.
Engine::Image& AddPicture(Engine::SceneObject& parent, std::string name, const Box& box,
                          Engine::SpritePtr sprite);

}  // namespace Content::Ui
