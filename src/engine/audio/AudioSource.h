#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

/// How a 3D sound fades between the listener and the source's `maxDistance`.
enum class Rolloff { Linear, Custom };

struct RolloffKey {
    float distance;  ///< As a fraction of `maxDistance`.
    float gain;
};

/// Plays clips from its object's place, in real time, until it is disabled or destroyed.
/// Changes to its fields reach what is playing. It behaves the same with and without a sound device.
class AudioSource final : public Component {
public:
    /// What `Play` starts. Replacing or clearing it ends that sound.
    AudioClipPtr clip;

    float volume = 1;   ///< 0 to 1.
    float pitch = 1;    ///< The playing speed; 2 is an octave up.
    bool loop = false;  ///< One-shots never loop.
    float spatialBlend =
        0;  ///< 0 sounds the same everywhere; 1 comes from the object and fades with distance.
    float maxDistance = 500;  ///< In metres: where a spatial sound has faded out.
    Rolloff rolloff = Rolloff::Linear;

    /// For `Rolloff::Custom`: keys by rising distance, joined by straight lines and level beyond the ends.
    std::vector<RolloffKey> customRolloff{{0, 1}, {0.3f, 0.8f}, {0.6f, 0.3f}, {1, 0}};

    /// Starts `clip` from its beginning.
    void Play();

    /// Plays a clip once, over whatever this source is playing.
    void PlayOneShot(AudioClipPtr oneShot);

    /// These three act on `clip` and the one-shots alike.
    void Pause();
    void UnPause();
    void Stop();

    /// False while paused.
    bool IsPlaying() const;

    /// The gain, `volume` included, for a listener that far away.
    float GainAt(float distance) const;

protected:
    void OnDisable() override { Stop(); }
};

}  // namespace Engine
