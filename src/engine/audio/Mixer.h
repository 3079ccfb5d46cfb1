#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/System.h"

namespace Engine {

/// Keeps track of every sound under way. It times them by the world's real clock and only ever tells the
/// device what to do, so that a run goes the same with and without one.
class Mixer final : public System {
public:
    /// A source has at most one main voice, which plays its `clip`.
    enum class Role { Main, OneShot };

    std::unique_ptr<AudioDevice> device;
    Ref<AudioListener> listener;

    static Mixer& Current();

    void Start(AudioSource& source, AudioClipPtr clip, Role role);
    void Stop(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    bool IsPlaying(const AudioSource& source) const;

    void Run(Phase phase) override;

private:
    struct Voice {
        Ref<AudioSource> source;
        AudioClipPtr clip;
        Role role;
        float played = 0;  ///< In seconds of the clip.
        bool begun = false;
        bool paused = false;
        std::optional<AudioDevice::Channel> channel;

        bool IsOrphaned() const { return !source || (role == Role::Main && source->clip != clip); }
        bool Loops() const { return role == Role::Main && source->loop; }
        float Speed() const;
    };

    template <class Predicate>
    void StopWhere(Predicate&& predicate);

    void Advance(float seconds);
    void Begin(Voice& voice);
    void UpdateChannels();
    ChannelSettings SettingsOf(const Voice& voice) const;

    std::vector<Voice> _voices;
    bool _applicationPaused = false;
    bool _frameCarriesPause = false;
};

}  // namespace Engine
