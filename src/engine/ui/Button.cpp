/*
 * Computes how far a button is sunk from the depth, direction and real time of its last change, so
 * no per-frame update is needed.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr float SinkSeconds = 0.05f;
constexpr float RiseSeconds = 0.12f;

}  // namespace

void Button::Click() {
    if (interactable && IsActiveAndEnabled()) onClick.Raise();
}

float Button::Depth() const {
    const auto elapsed = static_cast<float>(Time::RealNow() - _changedAt);
    return Clamp01(_depthAtChange + (_held ? elapsed / SinkSeconds : -elapsed / RiseSeconds));
}

void Button::SetHeld(bool held) {
    // Must come first: `Depth` reads the old time and direction. A release at 0.5 then rises from
    // 0.5 without a jump.
    _depthAtChange = Depth();
    _changedAt = Time::RealNow();
    _held = held && interactable && IsActiveAndEnabled();
}

void Button::OnDisable() {
    _held = false;
    _depthAtChange = 0;
}

}  // namespace Engine
