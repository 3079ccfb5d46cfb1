#include "game/weapons/Arrow.h"

#include "engine/physics/Physics.h"
#include "game/core/Sounds.h"
#include "game/people/People.h"
#include "game/weapons/Bow.h"
#include "game/weapons/Player.h"

namespace Orvane {

void Arrow::OnStart() {
    if (!isBullet) ChangeSkin(PLAYER->bow->arrowSkin);
}

void Arrow::ChangeSkin(int index) {
    const Ref<SceneObject> chosen = _skinsArrow.at(index);
    currentSkin->SetActive(false);
    currentSkin = chosen;
    currentSkin->SetActive(true);
}

void Arrow::OnContact(Collider& other) {
    // A slow frame holds several physics steps, and a spent arrow lasts until its end.
    if (IsDoomed()) return;

    People* person = AsHittable(other.Object());
    if (!person) return ScheduleUnSpawn();
    if (person->currentState == arrowType) return Physics::IgnoreCollision(*currentCol, other);

    Sounds::Play("Hitmarker", {.key = Sounds::KeyOf(*this)});
    Hit(*person);
    Object().Destroy();
}

}  // namespace Orvane
