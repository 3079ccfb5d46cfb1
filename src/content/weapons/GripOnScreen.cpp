/*
 * Shifts a weapon within its parent whenever the picture's shape changes, so that its grip keeps
 * its relative place on the screen.
 */
#include "content/weapons/GripOnScreen.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace Content::Weapons {
namespace {

using namespace Engine;

/// As `Viewpoint::spread`, on the narrowest picture.
Vec2 UprightSpread(float fieldOfView) {
    return std::tan(Radians(fieldOfView) / 2) * Vec2(Camera::NarrowestAspect, 1);
}

}  // namespace

GripOnScreen& GripOnScreen::AddTo(SceneObject& object, Camera& camera, Vec3 grip, Sight sight) {
    auto& holder = object.Add<GripOnScreen>();
    holder.camera = camera;
    holder.grip = grip;
    holder.uprightPosition = object.LocalPosition();
    holder.sight = std::move(sight);
    return holder;
}

Vec2 GripOnScreen::UprightViewportPoint(Vec3 point, float fieldOfView) {
    return (Vec2(point) / (point.z * UprightSpread(fieldOfView)) + 1.0f) / 2.0f;
}

void GripOnScreen::Follow() {
    const Vec2 spread = camera->CurrentViewpoint().spread;
    // The stored spread starts at zero, so the first call goes through.
    if (spread == _spread) return;
    _spread = spread;

    // With a picture twice as wide as the narrowest, the factor for x is 1 and the grip moves from
    // x to 2x.
    const Vec2 slide = Vec2(grip) * (spread / UprightSpread(camera->fieldOfView) - 1.0f);
    // Counted from the upright position, so repeated changes don't add up. The line is aimed
    // afterwards, from where it now stands.
    Object().SetLocalPosition(uprightPosition + Vec3(slide, 0));
    if (sight.line) sight.line->LookAt(Object().Parent()->ToWorld(sight.mark));
}

}  // namespace Content::Weapons
