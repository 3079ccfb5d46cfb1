#pragma once

#include "engine/physics/ContactListener.h"
#include "game/core/ArrowType.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

class People;

/// What arrows and ammunition share: they carry a feeling to a person, and shrink away after hitting scenery.
class Projectile : public OVBehaviour, public ContactListener {
public:
    ArrowType arrowType = ArrowType::Default;

protected:
    /// The person that the object is, or null for scenery and for people who can no longer be hit.
    static People* AsHittable(const SceneObject& object);

    void Hit(People& person);

    /// Only the first call counts.
    void ScheduleUnSpawn();

private:
    void PlayFxOnImpact(Vec3 impactPoint);
    void UnSpawn();

    bool _isUnSpawning = false;
};

}  // namespace Orvane
