/*
 * Keeps a list of voices and steps it in the presentation phase. `Start` merely queues a voice;
 * the next `UpdateChannels` begins it, asks the device for a channel and applies its settings.
 * `Advance` times the voices and drops those whose clip is over, whatever the device has reached.
 * At the frame's end, `Run` passes a change in the world's pause state on to the channels and the
 * device.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"

namespace Engine {
namespace {

/// A device cannot play at a standstill or backwards.
constexpr float LowestPitch = 0.01f;

}  // namespace

// The clock and the device both use this value, so they keep the same pace: a pitch of 0 or -1
// counts as 0.01 in both.
float Mixer::Voice::Speed() const {
    return std::max(LowestPitch, source->pitch);
}

Mixer& Mixer::Current() {
    return World::Current().Use<Mixer>();
}

template <class Predicate>
void Mixer::StopWhere(Predicate&& predicate) {
    std::erase_if(_voices, [&](const Voice& voice) {
        if (!predicate(voice)) return false;
        if (voice.channel) device->Stop(*voice.channel);
        return true;
    });
}

void Mixer::Start(AudioSource& source, AudioClipPtr clip, Role role) {
    // This comes before the check below, so playing a null clip, or playing on a disabled source,
    // still ends the old main voice.
    if (role == Role::Main) {
        StopWhere([&](const Voice& voice) { return voice.source == &source && voice.role == Role::Main; });
    }
    if (!clip || !source.IsEnabled() || !source.Object().IsActiveInHierarchy()) return;
    _voices.push_back({source, std::move(clip), role});
}

void Mixer::Stop(const AudioSource& source) {
    StopWhere([&](const Voice& voice) { return voice.source == &source; });
}

// Marks voices already in the list; one started afterwards begins unpaused.
void Mixer::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& voice : _voices) {
        if (voice.source == &source) voice.paused = paused;
    }
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) {
        return voice.source == &source && !voice.paused && !voice.IsOrphaned();
    });
}

void Mixer::Run(Phase phase) {
    if (phase == Phase::Presentation) {
        // The first frame after a resume is as long as the pause, during which nothing played.
        const bool stoodStill = std::exchange(_frameCarriesPause, false) || _applicationPaused;
        // Advancing first leaves a voice that begins in this frame's update at 0 until the next
        // frame.
        Advance(stoodStill ? 0 : Time::RealDelta());
        UpdateChannels();
    } else if (phase == Phase::FrameEnd && _applicationPaused != World::Current().IsPaused()) {
        // Flipped before the update, because `SettingsOf` reads it to pause or restart the
        // channels. A loopback device ignores `SetPaused` and relies on this alone.
        _applicationPaused = !_applicationPaused;
        _frameCarriesPause = true;
        UpdateChannels();
        if (device) device->SetPaused(_applicationPaused);
    }
}

void Mixer::Advance(float seconds) {
    for (Voice& voice : _voices) {
        if (!voice.begun || voice.paused || voice.IsOrphaned()) continue;
        voice.played += seconds * voice.Speed();
        // A looping voice wraps instead of ending: in a 2 s clip, 1.9 plus 0.3 becomes 0.2.
        if (voice.Loops()) voice.played = std::fmod(voice.played, voice.clip->Seconds());
    }
    std::erase_if(_voices, [this](const Voice& voice) {
        if (!voice.begun || voice.played < voice.clip->Seconds()) return false;
        // The device lags a little behind this clock: it must not lose the clip's tail.
        if (voice.channel) device->LetFinish(*voice.channel);
        return true;
    });
}

void Mixer::Begin(Voice& voice) {
    // Set whatever `Take` gives: a voice without a channel runs its time in silence and is not
    // offered one later.
    voice.begun = true;
    if (device) Guarded([&] { voice.channel = device->Take(voice.clip); });
}

void Mixer::UpdateChannels() {
    // Orphans go first, because `SettingsOf` reads through `source`.
    StopWhere([](const Voice& voice) { return voice.IsOrphaned(); });
    for (Voice& voice : _voices) {
        if (!voice.begun) Begin(voice);
        if (voice.channel) device->Apply(*voice.channel, SettingsOf(voice));
    }
}

ChannelSettings Mixer::SettingsOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    Vec3 offset = source.Position();
    if (listener && listener->IsActiveAndEnabled()) {
        // The conjugate of a unit rotation is its inverse, which turns the world offset into the
        // listener's space.
        offset = glm::conjugate(listener->Object().Rotation()) * (offset - listener->Position());
    }
    return {
        .gain = source.GainAt(glm::length(offset)),
        .pitch = voice.Speed(),
        .direction = Lerp(Axis::Forward, Normalized(offset, Axis::Forward), Clamp01(source.spatialBlend)),
        .loop = voice.Loops(),
        .paused = voice.paused || _applicationPaused,
    };
}

}  // namespace Engine
