#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "zendra/core/EngineNames.h"

namespace Orvane {

class People;

/// The places where effects of the registry are put. Those on a person give null if it has no look.
namespace Fx {

/// -90 degrees about x: the effect's forward axis points at the sky.
inline constexpr Quat Skyward{0.70710678f, -0.70710678f, 0, 0};

/// It stays where it appeared and goes with the level.
SceneObject& InLevel(std::string_view name, Vec3 position, Quat rotation = NoRotation);

/// Follows the head, starting from a world rotation.
SceneObject* OnHead(const People& person, std::string_view name, Quat rotation = NoRotation);

/// Follows the head, looking the way it does.
SceneObject* OnFace(const People& person, std::string_view name);

/// Held at a local rotation, in degrees.
SceneObject* InHand(const People& person, std::string_view name, Vec3 grip);

void Remove(const Ref<SceneObject>& slot);
void Replace(Ref<SceneObject>& slot, Ref<SceneObject> effect);

}  // namespace Fx

}  // namespace Orvane
