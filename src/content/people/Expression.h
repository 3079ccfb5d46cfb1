#pragma once

#include <span>
#include <string_view>

#include "engine/render/Mesh.h"

namespace Content::Figures {

enum class Eyes {
    Open,
    Pleading,
    Staring,
    Narrowed,
    Glaring,
    Burning,
    Blank,
    Closed,
    Smiling,
    Squeezed,
    Hearts,
    Crossed,
    Uneven
};
enum class Mouth {
    Smile,
    Grin,
    Laugh,
    Smirk,
    Frown,
    Wail,
    Gritted,
    Fangs,
    Gasp,
    Pucker,
    Wavy,
    Tongue,
    Drool,
    Yuck
};
enum class Cheeks { Plain, Rosy, Tears, Puffed };

/// A face that a figure can make. A clip shows it by raising an event of its name.
struct Expression {
    std::string_view name;
    Eyes eyes;
    Mouth mouth;
    float browSlant = 0;  ///< From -1, worried, to 1, cross.
    float browRaise = 0;  ///< From -1 to 1.
    Cheeks cheeks = Cheeks::Plain;
    Engine::Color flush = Engine::Transparent;  ///< Laid over the skin of the head.
};

/// The first is the face at rest.
std::span<const Expression> Expressions();

/// Eyes, brows, cheeks and mouth, about the head's centre.
Engine::MeshPtr DrawExpression(const Expression& expression, bool hasLashes);

/// The point of the head that is seen from the front at (x, y) from its centre.
Engine::Vec3 OnFace(Engine::Vec2 point);

}  // namespace Content::Figures
