#pragma once

#include "engine/core/Template.h"
#include "engine/physics/ContactListener.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// A floating target that pays gold and bursts when a projectile first touches it.
class Cible : public OVBehaviour, public ContactListener {
public:
    Template _preFracture;  ///< The pieces, each with a rigid body.
    int _explosionForce = 300;
    int _explosionRadius = 100;
    int gold = 10;

protected:
    void OnStart() override;
    void OnContact(Collider& other) override;

private:
    void UpdateGold();
    void ExplosionFracture();
};

}  // namespace Orvane
