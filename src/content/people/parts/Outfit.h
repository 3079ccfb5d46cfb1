#pragma once

#include <optional>

#include "content/people/Decals.h"
#include "content/people/parts/Part.h"

namespace Content::Figures {

enum class Sleeves { Long, Short, None };
enum class Hem { Trousers, Shorts, Skirt, Gown, Tutu };

/// What an outfit adds to its torso. Heights are above the ground; the chest runs from 0.9 to 1.55.
struct Trim {
    Decals front;
    Engine::MeshBuilder solid;

    Trim();

    /// A stripe right round the body.
    Trim& Hoop(float from, float to, Engine::Color color);

    /// A strip down the middle of the chest, such as a shirt under an open jacket.
    Trim& Panel(float bottomHalfWidth, float topHalfWidth, Engine::Color color);
    Trim& Buttons(Engine::Color color, float x = 0);
    Trim& Belt(Engine::Color color);
    Trim& Collar(Engine::Color color);
    Trim& Tie(Engine::Color color);
    Trim& Neckerchief(Engine::Color color);
    Trim& Necklace(Engine::Color color);

    /// The bib and straps of overalls or of an apron.
    Trim& Bib(Engine::Color color);

    /// Stands a small model on the chest.
    Trim& Pin(const Engine::MeshBuilder& model, Engine::Vec2 at);
};

/// A colour that is left out shows skin.
struct Outfit {
    std::optional<Engine::Color> top;
    Engine::Color bottom;
    std::optional<Engine::Color> shoes;
    Sleeves sleeves = Sleeves::Long;
    Hem hem = Hem::Trousers;
    void (*trim)(Trim&) = nullptr;
    std::optional<Engine::Color> shirt;  ///< Of the sleeves, when the top is a vest.
    std::optional<Engine::Color> gloves;
    std::optional<Engine::Color> socks;
    float limbGirth = 1;
    int limbSides = 8;
};

/// The torso and limbs of a figure that wears it.
Part Body(std::string_view name, const Outfit& outfit);

}  // namespace Content::Figures
