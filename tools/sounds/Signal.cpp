/*
 * Basic operations on samples and contours that the rest of the sound code is built from. They
 * work in place, and only mixing changes a signal's length.
 */
#include "sounds/Signal.h"

#include <algorithm>

namespace Sounds {
namespace {

// Taking any iterator lets a reversed one turn the same curve into a fade-out.
template <class Iterator>
void FadeIn(Iterator first, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, ++first) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        *first *= t * t * (3 - 2 * t);
    }
}

}  // namespace

// Needs at least one value. With {100, 200, 400}, a progress of 0.75 lands at place 1.5 and gives
// 300.
float ValueAt(const Contour& contour, float progress) {
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(contour.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    // At the very end there is no next value, so the last one stands in.
    const std::size_t after = std::min(before + 1, contour.size() - 1);
    return std::lerp(contour[before], contour[after], place - static_cast<float>(before));
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Amplify(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

void MixInto(Signal& mix, const Signal& part, float atSeconds) {
    const std::size_t start = SampleCount(atSeconds);
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i];
}

void FadeEnds(Signal& signal, float inSeconds, float outSeconds) {
    // Each fade is cut to the signal's length; on a short clip they overlap and multiply.
    FadeIn(signal.begin(), std::min(signal.size(), SampleCount(inSeconds)));
    FadeIn(signal.rbegin(), std::min(signal.size(), SampleCount(outSeconds)));
}

}  // namespace Sounds
