#pragma once

#include <algorithm>

#include "sounds/Signal.h"

namespace Sounds {

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
    enum class Pass { Low, Band, High };

    /// The resonance that has no peak.
    static constexpr float Flat = 0.707f;

    explicit Filter(Pass pass = Pass::Low, float hertz = 1000, float resonance = Flat) : _pass(pass) {
        Tune(hertz, resonance);
    }

    void Tune(float hertz, float resonance) {
        _slope = std::tan(TwoPi / 2 * std::min(hertz * SampleSeconds, HighestCutoff));
        _damping = 1 / resonance;
        _scale = 1 / (1 + _slope * (_slope + _damping));
    }

    float operator()(float input) {
        const float high = (input - (_damping + _slope) * _bandState - _lowState) * _scale;
        const float band = _bandState + _slope * high;
        const float low = _lowState + _slope * band;
        _bandState = band + _slope * high;
        _lowState = low + _slope * band;
        return _pass == Pass::Low ? low : _pass == Pass::Band ? band * _damping : high;
    }

    void Apply(Signal& signal) {
        for (float& sample : signal) sample = (*this)(sample);
    }

private:
    /// As a fraction of the sample rate.
    static constexpr float HighestCutoff = 0.45f;

    Pass _pass;
    float _slope = 0;
    float _damping = 0;
    float _scale = 0;
    float _bandState = 0;
    float _lowState = 0;
};

}  // namespace Sounds
