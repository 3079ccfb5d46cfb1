#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"

namespace Engine {

struct ChannelSettings {
    float gain;
    float pitch;
    Vec3 direction;  ///< Where the sound comes from, in the listener's space.
    bool loop;
    bool paused;
};

/// An OpenAL device and a pool of channels that play one clip each. One exists at a time.
class AudioDevice {
public:
    enum class Channel : std::size_t {};

    /// Both give null when the device cannot be had.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// A channel loaded with the clip, which the first `Apply` starts; none when all are busy.
    std::optional<Channel> Take(const AudioClipPtr& clip);
    void Apply(Channel channel, const ChannelSettings& settings);

    /// Both give the channel back: one at once, the other when its clip has played out.
    void Stop(Channel channel);
    void LetFinish(Channel channel);

    /// Halts or resumes the speakers' mixing as a whole, so that a paused run leaves the processor idle. A
    /// loopback device mixes only when asked, and is left alone.
    void SetPaused(bool paused);

    /// For a loopback device: mixes its next samples, left and right in turn.
    void Render(std::span<float> stereo);

private:
    struct Connection;

    struct Slot {
        unsigned source;
        bool taken;
    };

    explicit AudioDevice(std::unique_ptr<Connection> connection);
    static std::unique_ptr<AudioDevice> Over(std::unique_ptr<Connection> connection);

    Slot& SlotOf(Channel channel) { return _slots[static_cast<std::size_t>(channel)]; }
    unsigned BufferOf(const AudioClipPtr& clip);

    std::unique_ptr<Connection> _connection;
    std::vector<Slot> _slots;
    std::unordered_map<AudioClipPtr, unsigned> _buffers;
};

}  // namespace Engine
