#pragma once

#include "engine/core/SceneObject.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"

namespace Content::Weapons {

/// How a projectile looks on its way. Small in the hand, its model grows so that it still shows on the stage;
/// and scenery stops it nearly dead, where it would otherwise skid or ricochet out of sight.
class Flight : public Engine::Component, public Engine::ContactListener {
public:
    Engine::Ref<Engine::RigidBody> body;
    Engine::Ref<Engine::SceneObject> model;
    float growth = 1;  ///< The model's scale in the end.

protected:
    void OnUpdate() override;
    void OnContact(Engine::Collider& other) override;

private:
    float _secondsFlown = 0;
};

}  // namespace Content::Weapons
