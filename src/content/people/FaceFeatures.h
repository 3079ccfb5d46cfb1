#pragma once

#include "content/people/Decals.h"
#include "content/people/Expression.h"

/// The parts of an expression, drawn as decals in metres from the centre of the head, seen from the front.
namespace Content::Figures {

/// The middle of the right eye; the left one mirrors it.
inline constexpr Engine::Vec2 Eye{0.175f, 0.03f};

void DrawEyes(Decals& face, Eyes eyes);
void DrawMouth(Decals& face, Mouth mouth);
void DrawCheeks(Decals& face, Cheeks cheeks);

}  // namespace Content::Figures
