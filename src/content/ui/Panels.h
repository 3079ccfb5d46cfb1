#pragma once

#include <string>

#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Content::Ui {

/// A flat rounded rectangle that lets touches through; a radius of half its height or more makes a pill.
Engine::Image& AddPanel(Engine::SceneObject& parent, std::string name, const Box& box,
                        Engine::Color color = Palette::Glass, float radius = 48);

/// Dims the whole of its parent and takes every touch from what lies behind.
Engine::Image& AddBackdrop(Engine::SceneObject& parent, std::string name = "Backdrop");

/// A cream sheet that takes touches.
Engine::SceneObject& AddCard(Engine::SceneObject& parent, std::string name, const Box& box);

struct Dialog {
    Engine::SceneObject& root;  ///< The backdrop: what is shown and hidden.
    Engine::SceneObject& card;
    Engine::SceneObject& body;  ///< The free part of the card. It comes before the title in the hierarchy.
    Engine::Text& title;
};

/// A card of `size` in the middle of a backdrop, with a title plate across its top edge. It pops in whenever
/// it is shown. The parent should cover the screen.
Dialog AddDialog(Engine::SceneObject& parent, std::string name, Engine::Vec2 size, std::string title,
                 const Tone& tone = Tones::Purple);

/// A red disc on the card's upper right corner.
Engine::Button& AddCloseButton(const Dialog& dialog);

/// Returns the fill, full at first, inside a dark track. The box has a fixed height.
Engine::Image& AddProgressBar(Engine::SceneObject& parent, std::string name, const Box& box,
                              const Tone& tone = Tones::Green);

}  // namespace Content::Ui
