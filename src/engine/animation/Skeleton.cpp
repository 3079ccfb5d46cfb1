/*
 * Applies sampled clips to scene objects, starting from the local poses they had when bound. Bind
 * must come first and fixes the slot order, which the offsets share. Show remembers what it
 * displayed, and Freeze copies that as the start of the next fade.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/Scalar.h"

namespace Engine {

void Skeleton::Bind(const SceneObject& root, const std::vector<std::string>& names) {
    _offsets.resize(names.size());
    for (const std::string& name : names) {
        SceneObject* object = root.FindChild(name);
        if (!object) throw std::invalid_argument(root.name + " has no joint " + name);
        const LocalPose rest{object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
        _joints.push_back({object, rest, rest, rest});
    }
}

void Skeleton::Freeze() {
    for (Joint& joint : _joints) joint.frozen = joint.shown;
}

void Skeleton::Show(const Clip& clip, double seconds, float weight) {
    // Sampling only adds, so the last frame's offsets must go first.
    std::ranges::fill(_offsets, JointOffset{});
    clip.Sample(seconds, _offsets);

    for (std::size_t slot = 0; slot < _joints.size(); ++slot) {
        Joint& joint = _joints[slot];
        const JointOffset& offset = _offsets[slot];
        LocalPose pose{joint.rest.position + offset.move,
                       offset.turn == Origin ? joint.rest.rotation : joint.rest.rotation * Euler(offset.turn),
                       joint.rest.scale * (UnitScale + offset.grow)};
        if (weight < 1) {
            pose = {Lerp(joint.frozen.position, pose.position, weight),
                    Slerp(joint.frozen.rotation, pose.rotation, weight),
                    Lerp(joint.frozen.scale, pose.scale, weight)};
        }
        // Kept after blending, so a fade that begins during another starts from the mixture on
        // screen.
        joint.shown = pose;
        // A joint's object may have been destroyed since binding; the others still move.
        if (SceneObject* object = joint.object.Get()) {
            object->SetLocalPosition(pose.position);
            object->SetLocalRotation(pose.rotation);
            object->SetLocalScale(pose.scale);
        }
    }
}

}  // namespace Engine
