/*
 * Runs an emitter on its own clock. Each simulated step advances that clock, drops particles whose
 * lifetime is over, and emits the bursts and single particles that fell due within the step. A
 * particle's state is fixed at birth, so drawing only passes on its age. Restarting sets the
 * schedule that emission then walks along, and leaves living particles alone.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Scalar.h"

namespace Engine {
namespace {

/// Unlike a lookup, it allocates nothing: an effect may be switched on and off for as long as it lasts.
void ForEachSystem(const SceneObject& object, void (*visit)(ParticleSystem&)) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (auto* system = dynamic_cast<ParticleSystem*>(&object.ComponentAt(i))) visit(*system);
    }
    for (int i = 0; i < object.ChildCount(); ++i) ForEachSystem(object.Child(i), visit);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, MaterialPtr look)
    : ParticleSettings(std::move(settings)) {
    material = std::move(look);
}

void ParticleSystem::Play() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    const Particle::Frame current = CurrentFrame();
    for (const Particle& particle : _particles) {
        // Local particles take the object's pose of this moment, while world ones keep the one
        // they were born with.
        const Particle::Frame& frame = space == ParticleSpace::Local ? current : particle.birthFrame;
        particle.Draw(queue, *this, frame, static_cast<float>(_now - particle.birthTime));
    }
}

void ParticleSystem::OnCreate() {
    _random = RandomSource(static_cast<std::uint64_t>(InstanceId()));
    _serial = static_cast<unsigned>(_random.Bits());  // Or twin rings would emit from the same spots.
    // Bursts overlap when particles outlive a round: a longest lifetime of 5 with rounds of 2
    // gives ceil(2.5), room for 3 bursts.
    const float burstsAlive = looping && duration > 0 ? std::ceil(lifetime.max / duration) : 1;
    _particles.reserve(
        static_cast<std::size_t>(static_cast<float>(burst) * burstsAlive + rate * lifetime.max) + 1);
}

void ParticleSystem::OnEnable() {
    SimulatedRenderer::OnEnable();
    Restart();
}

void ParticleSystem::OnDisable() {
    _particles.clear();
    _emitting = false;
    SimulatedRenderer::OnDisable();
}

void ParticleSystem::Simulate(float seconds) {
    _lastStep = std::exchange(_now, _now + seconds);
    std::erase_if(_particles, [&](const Particle& p) { return p.birthTime + p.lifetime <= _now; });
    if (_emitting) EmitDue();
}

void ParticleSystem::Restart() {
    _nextBurst = _nextSingle = _now + delay;
    _end = _nextBurst + duration;
    // Otherwise the first particles would be strewn from where the object was when it last
    // emitted.
    _lastOrigin.reset();
    // Without a duration above 0, the burst loop of a looping system would never advance.
    _emitting = duration > 0 && IsActiveAndEnabled();
}

void ParticleSystem::EmitDue() {
    const Particle::Frame frame = CurrentFrame();
    const auto isToCome = [&](double time) { return looping || time < _end; };
    // Without looping there is one burst, since the second would fall exactly on `_end`.
    for (; _nextBurst < _now && isToCome(_nextBurst); _nextBurst += duration) {
        for (int i = 0; i < burst; ++i) Emit(_nextBurst, frame);
    }
    for (; rate > 0 && _nextSingle < _now && isToCome(_nextSingle); _nextSingle += 1.0 / rate) {
        Emit(_nextSingle, frame);
    }
    _emitting = isToCome(_nextBurst) || (rate > 0 && isToCome(_nextSingle));
    _lastOrigin = frame.origin;
}

// Each is born where the object was at its moment within the frame, so that a fast one leaves no gaps.
void ParticleSystem::Emit(double time, const Particle::Frame& frame) {
    Particle particle = Particle::Born(*this, _random, _serial++, time, frame);
    // With steps at 2.0 and 2.1, a particle due at 2.05 is born halfway between the two origins.
    const auto share = static_cast<float>((time - _lastStep) / (_now - _lastStep));
    particle.birthFrame.origin = Lerp(_lastOrigin.value_or(frame.origin), frame.origin, share);
    // After a long step a particle may have lived and died already. It is not kept, though it has
    // used up its serial.
    if (time + particle.lifetime > _now) _particles.push_back(particle);
}

Particle::Frame ParticleSystem::CurrentFrame() const {
    return {Object().Position(), Object().Rotation(), std::abs(Object().Scale().x)};
}

}  // namespace Engine
