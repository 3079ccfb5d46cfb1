#pragma once

#include "engine/core/SceneObject.h"

namespace Orvane {

/// Each returns its argument.
namespace OVTransformExtensions {

Engine::SceneObject& ResetLocalTransform(Engine::SceneObject& that);

/// To the world's origin, unturned, at local scale one.
Engine::SceneObject& ResetWorldTransform(Engine::SceneObject& that);

}  // namespace OVTransformExtensions

}  // namespace Orvane
