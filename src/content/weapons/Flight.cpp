/*
 * Enlarges a projectile's model over its first moments of free flight, and on touching anything
 * but an actor slows it and lets it drop and roll.
 */
#include "content/weapons/Flight.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"

namespace Content::Weapons {

using namespace Engine;

void Flight::OnUpdate() {
    constexpr float GrowingSeconds = 0.2f;

    if (!model || body->IsKinematic()) return;
    _secondsFlown += Time::Delta();
    model->SetLocalScale(Lerp(1.0f, growth, Clamp01(_secondsFlown / GrowingSeconds)));
}

void Flight::OnContact(Collider& other) {
    constexpr float FastestBounce = 5;
    constexpr float RollingDrag = 6;

    if (other.Object().layer == Orvane::Layers::Actors) return;
    const float excess = glm::length(body->Velocity()) - FastestBounce;
    // Mass times the surplus speed, against the motion: a body at 80 loses 75 and keeps 5.
    if (excess > 0) body->AddImpulse(-Normalized(body->Velocity()) * excess * body->mass);
    body->useGravity = true;
    body->angularDrag = RollingDrag;
}

}  // namespace Content::Weapons
