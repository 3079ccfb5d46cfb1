#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

namespace Testing {

inline constexpr Engine::Color ShowcaseSparks = Engine::Rgb(0xff4fa0);
inline constexpr Engine::Color ShowcaseTrail = Engine::Rgb(0xfff06a);
inline constexpr Engine::Color ShowcaseButton = Engine::Rgb(0xff8a3d);
inline constexpr Engine::Color ShowcaseInk = Engine::Rgb(0x40307a);

/// The diorama with 500 particles (after a second), a trail and 40 interface elements. The objects that tests
/// look for are named "Sparks", "Comet", "Latin", "Cyrillic", "Button" and "Scroll".
void BuildShowcase(Engine::SceneObject& scene);

}  // namespace Testing
