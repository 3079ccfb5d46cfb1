#pragma once

#include <vector>

#include "engine/particles/Particle.h"
#include "engine/particles/SimulatedRenderer.h"

namespace Engine {

/// Emits and draws particles, afresh each time it is enabled. Its draws are its own: it never disturbs a run.
class ParticleSystem final : public SimulatedRenderer, public ParticleSettings {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings, MaterialPtr look = nullptr);

    /// Starts the first round over, here and in every system on or below this object.
    void Play();

    /// Ends the emission, here and in every system on or below this object. Living particles live on.
    void Stop();

    /// Whether more particles are to come.
    bool IsEmitting() const { return _emitting; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Submit(DrawQueue& queue) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Simulate(float seconds) override;

private:
    void Restart();
    void EmitDue();
    void Emit(double time, const Particle::Frame& frame);
    Particle::Frame CurrentFrame() const;

    std::vector<Particle> _particles;
    RandomSource _random;
    double _now = 0;  ///< This and the times below are on a clock of the system's own.
    double _lastStep = 0;
    double _nextBurst = 0;
    double _nextSingle = 0;
    double _end = 0;  ///< Of the first round.
    std::optional<Vec3> _lastOrigin;
    unsigned _serial = 0;
    bool _emitting = false;
};

}  // namespace Engine
