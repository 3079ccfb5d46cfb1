#pragma once

#include <random>

namespace Sounds {

enum class Wave { Sine, Triangle, Saw, Square, Bell, Noise };

/// One wave, from -1 to 1, whose frequency may change at every sample.
class Oscillator {
public:
    /// The seed chooses the noise.
    explicit Oscillator(Wave wave, unsigned seed = 1) : _wave(wave), _noise(seed) {}

    float Next(float hertz);

private:
    float Bell() const;

    Wave _wave;
    std::minstd_rand _noise;
    double _cycles = 0;
};

}  // namespace Sounds
