/*
 * Throws a cupcake from the model's hand to the partner's head and splats it there. ThrowCake
 * keeps the flying cake in the thrower's `fx2`, and when the flight ends SplatCake puts the
 * explosion in the same slot.
 */
#include "game/people/AppearanceArmature.h"

#include "engine/tween/Tweens.h"
#include "game/core/Sounds.h"
#include "game/people/Fx.h"
#include "game/people/People.h"

namespace Orvane {
namespace {

constexpr Vec3 Tumble{180, 180, 180};
constexpr float TumbleSeconds = 2;
constexpr float FlightHeight = 2;
constexpr float FlightSeconds = 1;

SceneObject* PartnersHead(const Ref<People>& thrower) {
    return thrower && thrower->Partner() ? thrower->Partner()->Head.Get() : nullptr;
}

}  // namespace

void AppearanceArmature::OnCreate() {
    OVBehaviour::OnCreate();
    people = Object().FindInParents<People>();
}

void AppearanceArmature::ThrowCake() {
    const SceneObject* aim = PartnersHead(people);
    if (!aim) return;
    Sounds::Play("Launch");
    SceneObject& cake = Fx::InLevel("Cupcake", hand->Position(), hand->Rotation());
    Fx::Replace(people->fx2, cake);
    // The tumble takes twice as long as the flight, so the cake is removed about halfway through
    // it.
    Tweens::Rotate(cake, Tumble, TumbleSeconds);
    Tweens::Jump(cake, aim->Position(), FlightHeight, 1, FlightSeconds)
        .Eased(Ease::Linear)
        .OnComplete([self = Ref(this)] {
            // The model may be gone before the cake lands, so the reference is tested before use.
            if (self) self->SplatCake();
        });
}

void AppearanceArmature::SplatCake() {
    // The cake goes before the partner is looked up again; otherwise it would stay in the scene
    // when the partner was lost during the flight.
    Fx::Remove(people->fx2);
    const SceneObject* aim = PartnersHead(people);
    if (!aim) return;
    Sounds::Play(Sounds::AnyOf("CakeSplat", 2));
    people->fx2 = Fx::InLevel("CakeExplosion", aim->Position());
}

}  // namespace Orvane
