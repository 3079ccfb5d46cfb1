#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"
#include "zendra/core/BaseManager.h"

namespace Engine {
class AudioSource;
}

namespace Orvane::Zendra {

class SoundElement;
class SoundResourcesManager;

/// Plays effects by name from a pool, and one looping music.
class SoundManager final : public BaseManager {
public:
    /// Seconds of game time during which a name and key do not play again.
    static constexpr float DefaultGuard = 0.03f;

    struct SoundEffectSetup {
        float delta = DefaultGuard;  ///< The guard, in seconds of game time.
        std::string_view key;        ///< With the name, what the guard tells apart.
        float volume = 1;            ///< 0 to 1.
        float pitch = 1;             ///< The playing speed; 2 is an octave up.
        bool loop = false;
        Ref<SceneObject> spacialParent;  ///< When set, the sound follows it and fades with distance.
        float spacialMaxDistance = 10;   ///< Where it has faded out, in metres from `spacialParent`.
    };

    /// Its root carries a `SoundElement`.
    Template pfSoundElement;

    /// Each returns the source that plays, or null when sound is off, the clip is missing or the guard runs.
    AudioSource* PlayEffect(std::string_view soundName, float volume = 1, std::string_view key = "",
                            float delta = DefaultGuard);
    AudioSource* PlayEffect(std::string_view soundName, float volume, float pitch, std::string_view key = "",
                            float delta = DefaultGuard);

    /// A 3D sound that follows `spacialParent` and ends with it.
    AudioSource* PlayEffect(std::string_view soundName, float volume, float pitch,
                            Ref<SceneObject> spacialParent, float spacialMaxDistance, bool loop = false,
                            std::string_view key = "", float delta = DefaultGuard);

    /// Constrained, or a literal key would convert to `loop`.
    AudioSource* PlayEffect(std::string_view soundName, float volume, float pitch,
                            std::same_as<bool> auto loop, std::string_view key = "",
                            float delta = DefaultGuard) {
        return _PlayEffect(soundName, {delta, key, volume, pitch, loop});
    }

    // These address the effect played with the empty key; only a loop can be paused.
    void PauseEffect(const std::string& soundName);
    void UnPauseEffect(const std::string& soundName);
    void StopEffect(const std::string& soundName);
    AudioSource* GetEffectAudioSource(const std::string& soundName) const;

    /// The name must be loaded.
    AudioClipPtr GetEffectAudioClip(const std::string& soundName) const;
    AudioClipPtr GetMusicAudioClip(const std::string& soundName) const;

    void PlayMusic(const std::string& musicName, float volume = 0.5f);
    void StopMusic();
    void PauseMusic();
    void UnPauseMusic();

    /// Pauses or resumes the music to match the player's switch.
    void CheckStartStopMusic();

    /// Null until music is first played.
    AudioSource* GetMusicAudiosource() const { return _audioSourceMusics.Get(); }

    int InitOrder() const override { return SdkOrder::Late; }

private:
    void OnCreate() override;

    AudioSource* _PlayEffect(std::string_view soundName, const SoundEffectSetup& setup);
    SoundElement& ElementFor(const std::string& poolKey, std::string_view soundName);
    AudioSource* LoopingSource(const std::string& soundName) const;
    static bool CanMusic();

    Ref<AudioSource> _audioSourceMusics;

    /// By the sound's name followed by the caller's key.
    std::map<std::string, Ref<SoundElement>> _effects;
    Ref<SoundResourcesManager> _rc;
};

}  // namespace Orvane::Zendra
