/*
 * Clears an object's position, rotation and scale, relative to its parent or to the world.
 */
#include "game/utils/OVTransformExtensions.h"

#include "zendra/core/EngineNames.h"

namespace Orvane {

SceneObject& OVTransformExtensions::ResetLocalTransform(SceneObject& that) {
    that.SetLocalPosition(Origin);
    that.SetLocalRotation(NoRotation);
    that.SetLocalScale(UnitScale);
    return that;
}

SceneObject& OVTransformExtensions::ResetWorldTransform(SceneObject& that) {
    that.SetPosition(Origin);
    that.SetRotation(NoRotation);
    // Scale stays relative, so a scaled parent still affects the size.
    that.SetLocalScale(UnitScale);
    return that;
}

}  // namespace Orvane
