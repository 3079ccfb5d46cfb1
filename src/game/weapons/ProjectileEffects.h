#pragma once

#include "engine/core/SceneObject.h"
#include "engine/physics/ContactListener.h"
#include "zendra/core/EngineNames.h"

namespace Orvane {

/// The three particle objects of a projectile, each a child of it. The muzzle and the impact start inactive
/// and are left behind where they go off.
class ProjectileEffects : public Component, public ContactListener {
public:
    Ref<SceneObject> impactParticle;
    Ref<SceneObject> muzzleParticle;
    Ref<SceneObject> projectileParticle;

protected:
    void OnStart() override { SetOff(muzzleParticle); }
    void OnContact(Collider&) override { SetOff(impactParticle); }

private:
    void SetOff(const Ref<SceneObject>& burst);
};

}  // namespace Orvane
