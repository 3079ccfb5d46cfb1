/*
 * Runs a target that drifts and pulses without end until an object with the arrow tag touches it.
 * It then pays out, leaves its broken pieces behind and destroys itself. Effects and pieces are
 * placed from its own position, so they come before the destruction.
 */
#include "game/weapons/Cible.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/Layers.h"
#include "game/core/Map.h"
#include "game/people/Fx.h"
#include "game/utils/SaturatingAdd.h"
#include "game/weapons/Player.h"

namespace Orvane {
namespace {

constexpr float PulseGrowth = 0.1f;
constexpr float PulseSeconds = 1;

}  // namespace

void Cible::OnStart() {
    const auto offset = static_cast<float>(Random::Int(-5, 4));
    const auto seconds = static_cast<float>(Random::Int(5, 9));
    const bool upAndDown = Random::Int(1, 2) == 1;
    Tween drift = upAndDown ? Tweens::MoveY(Object(), Position().y + offset, seconds)
                            : Tweens::MoveX(Object(), Position().x + offset, seconds);
    // Yoyo reverses every other pass, so the target swings between its start and the offset point
    // instead of jumping back.
    drift.Loops(Tween::Forever, Loop::Yoyo);
    // A target whose x scale is 1 swells to 1.1 and shrinks back.
    Tweens::Scale(Object(), Object().LocalScale().x + PulseGrowth, PulseSeconds)
        .Loops(Tween::Forever, Loop::Yoyo);
}

void Cible::OnContact(Collider& other) {
    // Shots that touch it in the same physics step come before its destruction at the end of the frame.
    if (IsDoomed() || other.Object().tag != Tags::Arrow) return;
    UpdateGold();
    ExplosionFracture();
    Object().Destroy();
}

void Cible::UpdateGold() {
    // The sum stops at the limits of int instead of overflowing: 2147483640 + 10 is stored as
    // 2147483647.
    DATAMANAGER->SetGold(SaturatingAdd(DATAMANAGER->HaveGold(), gold));
    ++PLAYER->cible;
    Fx::InLevel("Gold", Position(), Fx::Skyward);
    Fx::InLevel("EmojiGold", Position(), Fx::Skyward);
}

void Cible::ExplosionFracture() {
    // Parented to the map, because children of this object would be destroyed along with it.
    const SceneObject& pieces =
        Instantiate(_preFracture, Position(), Object().Rotation(), &GAME->map->Object());
    for (RigidBody* piece : pieces.FindAllInChildren<RigidBody>()) {
        // The push is centred where the target was, which drives the pieces apart from there.
        piece->AddExplosionForce(static_cast<float>(_explosionForce), Position(),
                                 static_cast<float>(_explosionRadius));
    }
}

}  // namespace Orvane
