#pragma once

#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/core/SceneObject.h"

namespace Engine {

/// The joints that one animator moves.
class Skeleton {
public:
    /// Finds each joint below `root` and takes its local pose as the rest pose. Throws for a missing one.
    void Bind(const SceneObject& root, const std::vector<std::string>& names);

    /// Makes the pose now shown the start of a cross-fade, so an interrupted fade never jumps.
    void Freeze();

    /// Shows a moment of a clip; a `weight` below 1 blends it with the frozen pose.
    void Show(const Clip& clip, double seconds, float weight);

private:
    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    struct Joint {
        Ref<SceneObject> object;
        LocalPose rest;
        LocalPose frozen;
        LocalPose shown;
    };

    std::vector<Joint> _joints;
    std::vector<JointOffset> _offsets;
};

}  // namespace Engine
