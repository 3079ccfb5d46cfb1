#pragma once

#include "engine/core/Transform.h"

namespace Engine {

/// Where the last two steps put a dynamic body. Between steps its object shows a blend of the two, which
/// never feeds back into the simulation; a position or rotation that anyone else gives the object does.
class BodyPose {
public:
    /// Starts afresh from where the object is.
    void Reset(Transform& object);

    /// Records the outcome of a step.
    void Advance(Transform& object, Vec3 position, Quat rotation);

    /// Puts the object between the previous step's pose (0) and the latest (1).
    void Show(Transform& object, float fraction);

private:
    struct Pose {
        Vec3 position = Origin;
        Quat rotation = NoRotation;
    };

    void AdoptOutsideChanges(const Transform& object);
    void Put(Transform& object, const Pose& pose);

    Pose _previous;
    Pose _latest;
    Pose _shown;
    Pose _shownLocal;
};

}  // namespace Engine
