/*
 * Builds a copy of a template and then moves it to its parent. SetParent comes last because it
 * wakes the copy, whose hooks should find the final pose.
 */
#include "engine/core/Template.h"

#include "engine/core/World.h"

namespace Engine {

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
    SceneObject& copy = World::Current().Build(source);
    copy.SetParent(parent, Keep::LocalPose);
    return copy;
}

SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject& copy = World::Current().Build(source);
    copy.SetLocalPosition(parent ? parent->ToLocal(position) : position);
    // Undoes the parent's rotation: if parent and wanted rotation are the same quarter turn, the
    // local rotation is none.
    copy.SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    copy.SetParent(parent, Keep::LocalPose);
    return copy;
}

}  // namespace Engine
