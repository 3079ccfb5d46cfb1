/*
 * Creates registry effects in the level or on a person, and destroys those that callers keep in
 * slots such as `People::fx`.
 */
#include "game/people/Fx.h"

#include "game/core/FxDictionnary.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/people/People.h"

namespace Orvane {

SceneObject& Fx::InLevel(std::string_view name, Vec3 position, Quat rotation) {
    return FxDictionnary::Instantiate(name, position, rotation, &OVBehaviour::GAME->map->Object());
}

SceneObject* Fx::OnHead(const People& person, std::string_view name, Quat rotation) {
    if (!person.Head) return nullptr;
    return &FxDictionnary::Instantiate(name, person.Head->Position(), rotation, person.Head.Get());
}

// The head is tested here because its rotation is read before `OnHead` can make its own test.
SceneObject* Fx::OnFace(const People& person, std::string_view name) {
    return person.Head ? OnHead(person, name, person.Head->Rotation()) : nullptr;
}

SceneObject* Fx::InHand(const People& person, std::string_view name, Vec3 grip) {
    if (!person.Hand) return nullptr;
    SceneObject& hand = *person.Hand;
    // Multiplying on the right applies the grip in the hand's own frame, so it turns with the
    // hand.
    return &FxDictionnary::Instantiate(name, hand.Position(), hand.Rotation() * Euler(grip), &hand);
}

void Fx::Remove(const Ref<SceneObject>& slot) {
    if (slot) slot->Destroy();
}

// The caller has already created the new effect when the old one goes; null leaves the slot empty.
void Fx::Replace(Ref<SceneObject>& slot, Ref<SceneObject> effect) {
    Remove(slot);
    slot = std::move(effect);
}

}  // namespace Orvane
