#pragma once

#include "engine/core/Layer.h"

namespace Orvane {

/// Where the proximity searches look. The content puts objects on these.
namespace Layers {
inline constexpr Engine::Layer Actors{2, "Actors"};
inline constexpr Engine::Layer Objects{3, "Objects"};
inline constexpr Engine::Layer Foods{4, "Foods"};
}  // namespace Layers

namespace Tags {
/// A person whom projectiles can hit.
inline constexpr const char* Character = "Character";
/// A projectile.
inline constexpr const char* Arrow = "Arrow";
inline constexpr const char* Untagged = "Untagged";
}  // namespace Tags

}  // namespace Orvane
