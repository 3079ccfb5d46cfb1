#include "sounds/Oscillator.h"

#include "sounds/Signal.h"

namespace Sounds {
namespace {

float PhaseOf(double cycles) {
    return static_cast<float>(cycles - static_cast<double>(static_cast<long>(cycles)));
}

float Sine(double cycles) {
    return std::sin(TwoPi * PhaseOf(cycles));
}

/// Its jump is rounded off over two samples (polyBLEP), or it would alias.
float Saw(double cycles, float step) {
    const float phase = PhaseOf(cycles);
    const float ramp = 2 * phase - 1;
    if (phase < step) return ramp + std::pow(1 - phase / step, 2.0f);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2.0f);
    return ramp;
}

}  // namespace

float Oscillator::Next(float hertz) {
    const float step = hertz * SampleSeconds;
    _cycles += step;
    switch (_wave) {
        case Wave::Sine: return Sine(_cycles);
        case Wave::Triangle: return 4 * std::abs(PhaseOf(_cycles + 0.75) - 0.5f) - 1;
        case Wave::Saw: return Saw(_cycles, step);
        case Wave::Square: return Saw(_cycles, step) - Saw(_cycles + 0.5, step);
        case Wave::Bell: return Bell();
        case Wave::Noise: break;
    }
    return 2 * static_cast<float>(_noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
}

// A struck bar: overtones slightly out of tune, which die away long before the note does.
float Oscillator::Bell() const {
    constexpr float OvertoneCycles = 70;
    const float ring = std::exp(static_cast<float>(-_cycles) / OvertoneCycles);
    return 0.6f * Sine(_cycles) + ring * (0.25f * Sine(_cycles * 2.01) + 0.15f * ring * Sine(_cycles * 4.17));
}

}  // namespace Sounds
