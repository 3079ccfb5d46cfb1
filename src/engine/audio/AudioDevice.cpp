/*
 * Plays clips through a fixed pool of OpenAL sources, one per channel. A static opener builds a
 * `Connection`, which `Over` turns into a device, or into null if it has no context. `Take` loads
 * a source, `Apply` starts and updates it, and `Stop` or `LetFinish` releases it. Uploaded buffers
 * are kept per clip until the device goes, so channels that play the same clip share one.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr int ChannelCount = 64;

/// Discards what is written to stderr for as long as it exists.
class MutedStderr {
public:
    // `_original` is already duplicated here, since members are initialised before the
    // constructor's body runs.
    MutedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (_original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

    ~MutedStderr() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original = dup(STDERR_FILENO);
};

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

struct AudioDevice::Connection {
    ALCdevice* device;
    ALCcontext* context;
    bool isLoopback;

    Connection(ALCdevice* opened, const ALCint* attributes, bool loopback)
        : device(opened),
          context(opened ? alcCreateContext(opened, attributes) : nullptr),
          isLoopback(loopback) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ~Connection() {
        // OpenAL refuses to close a device that still has a context, so the context goes first.
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    // Without a sound card, ALSA and OpenAL print a page of complaints that mean nothing to a player.
    const MutedStderr muted;
    return Over(std::make_unique<Connection>(alcOpenDevice(nullptr), nullptr, false));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    return Over(std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr), attributes, true));
}

std::unique_ptr<AudioDevice> AudioDevice::Over(std::unique_ptr<Connection> connection) {
    // A device that failed to open ends here too, since `Connection` makes no context without one.
    if (!connection->context) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(connection)));
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection)
    : _connection(std::move(connection)), _slots(ChannelCount) {
    alcMakeContextCurrent(_connection->context);
    // The sources work out their own roll-off; OpenAL only pans.
    alDistanceModel(AL_NONE);
    for (Slot& slot : _slots) alGenSources(1, &slot.source);
}

// Sources go before buffers, because OpenAL will not delete a buffer that a source still holds.
// `_connection` is a member, so it closes after this body, once its context is no longer current.
AudioDevice::~AudioDevice() {
    for (const Slot& slot : _slots) alDeleteSources(1, &slot.source);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

std::optional<AudioDevice::Channel> AudioDevice::Take(const AudioClipPtr& clip) {
    // A slot released by `LetFinish` may still be sounding, so the source's state is checked as
    // well as `taken`.
    const auto idle = std::ranges::find_if(
        _slots, [](const Slot& slot) { return !slot.taken && StateOf(slot.source) != AL_PLAYING; });
    if (idle == _slots.end()) return std::nullopt;
    // Rewinding puts a used source back to AL_INITIAL, from which `Apply` starts it; one left at
    // AL_STOPPED would stay silent.
    alSourceRewind(idle->source);
    alSourcei(idle->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    // Marked last, so that the slot stays free if reading the clip throws.
    idle->taken = true;
    return static_cast<Channel>(idle - _slots.begin());
}

void AudioDevice::Apply(Channel channel, const ChannelSettings& settings) {
    const ALuint source = SlotOf(channel).source;
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
    // OpenAL is right-handed: its listener looks along -z.
    alSource3f(source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);

    const ALint state = StateOf(source);
    if (settings.paused) {
        if (state == AL_PLAYING) alSourcePause(source);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(source);
    }
}

void AudioDevice::Stop(Channel channel) {
    alSourceStop(SlotOf(channel).source);
    LetFinish(channel);
}

void AudioDevice::LetFinish(Channel channel) {
    alSourcei(SlotOf(channel).source, AL_LOOPING, AL_FALSE);
    SlotOf(channel).taken = false;
}

void AudioDevice::SetPaused(bool paused) {
    if (_connection->isLoopback) return;
    paused ? alcDevicePauseSOFT(_connection->device) : alcDeviceResumeSOFT(_connection->device);
}

void AudioDevice::Render(std::span<float> stereo) {
    // OpenAL counts frames, each a left and right pair: 512 floats are 256 frames.
    alcRenderSamplesSOFT(_connection->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

// The map's keys share ownership of their clips, so no other clip can turn up at the same address
// while the buffer is cached. Samples are read before the buffer is generated, so a failed read
// leaves none behind.
unsigned AudioDevice::BufferOf(const AudioClipPtr& clip) {
    if (const auto known = _buffers.find(clip); known != _buffers.end()) return known->second;
    const AudioClip::Samples samples = clip->ReadSamples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), clip->SampleRate());
    return _buffers[clip] = buffer;
}

}  // namespace Engine
