#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/people/Rig.h"
#include "engine/render/MeshBuilder.h"

namespace Content::Figures {

/// A rigid mesh in the space of the joint that carries it.
struct Piece {
    Joint joint;
    Engine::MeshPtr mesh;
};

using Pieces = std::vector<Piece>;

/// A face, body, hairdo or prop, under the name that looks.json knows it by.
struct Part {
    std::string_view name;
    std::function<Pieces(Engine::Color skin)> model;
};

using Parts = std::vector<Part>;

/// A part of one mesh that shows no skin.
Part Rigid(std::string_view name, Joint joint, std::function<Engine::MeshBuilder()> model);

}  // namespace Content::Figures
