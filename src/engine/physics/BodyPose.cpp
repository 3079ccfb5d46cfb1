#include "engine/physics/BodyPose.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace Engine {
namespace {

// Above the rounding that a change of parent leaves in a world pose.
constexpr float SamePlace = 1e-4f;
constexpr float SameRotationCosine = 1 - 1e-6f;

}  // namespace

void BodyPose::Reset(Transform& object) {
    _previous = _latest = {object.Position(), object.Rotation()};
    Put(object, _latest);
}

void BodyPose::Advance(Transform& object, Vec3 position, Quat rotation) {
    _previous = _latest;
    _latest = {position, rotation};
    Show(object, 1);
}

void BodyPose::Show(Transform& object, float fraction) {
    AdoptOutsideChanges(object);
    Put(object, fraction >= 1 ? _latest
                              : Pose{Lerp(_previous.position, _latest.position, fraction),
                                     Slerp(_previous.rotation, _latest.rotation, fraction)});
}

// A moving parent changes only the world pose and a new parent only the local one: neither moves the body.
void BodyPose::AdoptOutsideChanges(const Transform& object) {
    if (object.LocalPosition() != _shownLocal.position &&
        Distance(object.Position(), _shown.position) > SamePlace) {
        _previous.position = _latest.position = object.Position();
    }
    if (object.LocalRotation() != _shownLocal.rotation &&
        std::abs(glm::dot(object.Rotation(), _shown.rotation)) < SameRotationCosine) {
        _previous.rotation = _latest.rotation = object.Rotation();
    }
}

void BodyPose::Put(Transform& object, const Pose& pose) {
    object.SetPosition(pose.position);
    object.SetRotation(pose.rotation);
    _shown = pose;
    _shownLocal = {object.LocalPosition(), object.LocalRotation()};
}

}  // namespace Engine
