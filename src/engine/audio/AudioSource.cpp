/*
 * Passes playback on to the current world's `Mixer`, which holds the playing state, and works out
 * the gain for a given distance.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/math/Scalar.h"

namespace Engine {
namespace {

float Evaluate(const std::vector<RolloffKey>& curve, float distance) {
    if (curve.empty()) return 1;
    const auto after = std::ranges::upper_bound(curve, distance, {}, &RolloffKey::distance);
    if (after == curve.begin()) return curve.front().gain;
    if (after == curve.end()) return curve.back().gain;
    // `after` is the first key strictly beyond `distance`, so the divisor is above zero even where
    // keys share a distance. With the default keys, 0.45 lies halfway between 0.3 and 0.6 and
    // gives 0.55.
    const RolloffKey& before = after[-1];
    return Lerp(before.gain, after->gain, (distance - before.distance) / (after->distance - before.distance));
}

}  // namespace

void AudioSource::Play() {
    Mixer::Current().Start(*this, clip, Mixer::Role::Main);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot) {
    Mixer::Current().Start(*this, std::move(oneShot), Mixer::Role::OneShot);
}

void AudioSource::Pause() {
    Mixer::Current().SetPaused(*this, true);
}

void AudioSource::UnPause() {
    Mixer::Current().SetPaused(*this, false);
}

void AudioSource::Stop() {
    Mixer::Current().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Mixer::Current().IsPlaying(*this);
}

float AudioSource::GainAt(float distance) const {
    // A `maxDistance` of 0 gives 1 without a division. With linear rolloff, full volume and a
    // blend of 0.5, 125 m of 500 fades to 0.75 and the gain is 0.875.
    const float fraction = distance < maxDistance ? distance / maxDistance : 1;
    const float faded = rolloff == Rolloff::Linear ? 1 - fraction : Evaluate(customRolloff, fraction);
    return Clamp01(volume) * Lerp(1.0f, faded, Clamp01(spatialBlend));
}

}  // namespace Engine
