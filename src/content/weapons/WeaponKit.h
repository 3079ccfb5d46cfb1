#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

/// The weapons' workshop. Every weapon and projectile is modelled pointing along +z.
namespace Content::Weapons {

using namespace Engine;

inline constexpr Color Gold = Rgb(0xffc928);
inline constexpr Color Cream = Rgb(0xfff6e6);
inline constexpr Color Plum = Rgb(0x54458a);

/// Lays a shape that stands on the y axis along z.
inline constexpr Vec3 Lengthwise{90, 0, 0};

/// Turns an outline in the xy plane into a side view: its x runs along +z.
inline constexpr Vec3 SideOn{0, -90, 0};

Color Lighter(Color color, float share);

/// A child that shows the run's one mesh called `name`, with no part in any shadow.
MeshRenderer& AddPart(SceneObject& parent, const std::string& name,
                      const std::function<MeshBuilder()>& model);

/// Outlines about the origin, 2 across.
std::vector<Vec2> HeartOutline();
std::vector<Vec2> StarOutline();

/// The player's gloved fist, closed round an upright handle at the placement.
void AddFist(SceneObject& parent, const Placement& at);

/// Puts a child of the view at `position`, pointing at `target`, both as the eye sees them.
void Hold(SceneObject& object, const SceneObject& view, Vec3 position, Vec3 target, float roll = 0);

}  // namespace Content::Weapons
