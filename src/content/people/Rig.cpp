/*
 * Lays out the skeleton as a table of bones and turns it into a tree of scene objects. Rig's
 * constructor walks the table once, so a parent has to stand ahead of its children, and the order
 * must also match `Joint`, whose values index both the table and the finished joints. Clips find a
 * joint by the name in the same table.
 */
#include "content/people/Rig.h"

#include "content/people/clips/Poses.h"

namespace Content::Figures {
namespace {

using namespace Engine;
using namespace Build;

// `position` is relative to the parent. Down the spine the steps 0.7, 0.12, 0.76 and 0.42 add up
// to the head's height of 2.
struct Bone {
    const char* name;
    Joint parent;
    Vec3 position;
};

// `Count` is no real joint, so it can mark a bone that hangs directly from the model.
constexpr Joint Model = Joint::Count;
constexpr float ShoulderRise = RightShoulder.y - WaistHeight;

/// In the order of `Joint`.
constexpr Bone Bones[] = {
    {"Hips", Model, {0, HipsHeight, 0}},
    {"Torso", Joint::Hips, {0, WaistHeight - HipsHeight, 0}},
    {"Neck", Joint::Torso, {0, NeckHeight - WaistHeight, 0}},
    {"Head", Joint::Neck, {0, HeadHeight - NeckHeight, 0}},
    {"LeftArm", Joint::Torso, {-RightShoulder.x, ShoulderRise, 0}},
    {"LeftForearm", Joint::LeftArm, {0, -ArmLength, 0}},
    {"Grasp", Joint::LeftForearm, {0, -ForearmLength, 0}},
    {"RightArm", Joint::Torso, {RightShoulder.x, ShoulderRise, 0}},
    {"RightForearm", Joint::RightArm, {0, -ArmLength, 0}},
    {"Hand", Joint::RightForearm, {0, -ForearmLength, 0}},
    {"LeftThigh", Joint::Hips, {-LegSpacing, 0, 0}},
    {"LeftShin", Joint::LeftThigh, {0, -ThighLength, 0}},
    {"RightThigh", Joint::Hips, {LegSpacing, 0, 0}},
    {"RightShin", Joint::RightThigh, {0, -ThighLength, 0}},
};

}  // namespace

Rig::Rig(SceneObject& model) {
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        const Bone& bone = Bones[i];
        _joints[i] = (bone.parent == Model ? model : (*this)[bone.parent]).AddChild(bone.name, bone.position);
    }
    (*this)[Joint::Hand].SetLocalRotation(Poses::Grip());
}

// `joint` must be a real joint; `Count` would index past the table.
const char* NameOf(Joint joint) {
    return Bones[static_cast<int>(joint)].name;
}

}  // namespace Content::Figures
