/*
 * Plays sound effects from a pool of elements and music from a single looping source. The
 * PlayEffect overloads pack their arguments into a SoundEffectSetup for _PlayEffect, which checks
 * the settings, finds the clip, takes an element from ElementFor and starts it. The pause, resume
 * and stop calls find that element again by its pool key. Music has its own source, made on first
 * use, and follows the player's saved music switch.
 */
#include "zendra/sound/SoundManager.h"

#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "zendra/core/OVConfig.h"
#include "zendra/core/OVDataManager.h"
#include "zendra/core/OVManager.h"
#include "zendra/sound/SoundElement.h"
#include "zendra/sound/SoundResourcesManager.h"

namespace Orvane::Zendra {
namespace {

void LogEffectNotFound(std::string_view soundName) {
    Log::Error(fmt::format("[SOUNDMANAGER] EFFECT NOT FOUND {}", soundName));
}

// Moves the element under the parent, at its origin, so that the sound follows that object and
// fades with distance.
void PlaceOn(SceneObject& parent, SoundElement& element, float maxDistance) {
    element.Object().SetParent(&parent);
    element.Object().SetLocalPosition(Origin);
    element.audioSource->maxDistance = maxDistance;
    element.audioSource->spatialBlend = 1;
    element.audioSource->rolloff = Rolloff::Custom;
}

}  // namespace

void SoundManager::OnCreate() {
    OVMANAGER->soundManager = this;
    _rc = Object().AddChild("SoundResourcesManager").Add<SoundResourcesManager>();
}

AudioSource* SoundManager::PlayEffect(std::string_view soundName, float volume, std::string_view key,
                                      float delta) {
    return _PlayEffect(soundName, {delta, key, volume});
}

AudioSource* SoundManager::PlayEffect(std::string_view soundName, float volume, float pitch,
                                      std::string_view key, float delta) {
    return _PlayEffect(soundName, {delta, key, volume, pitch});
}

AudioSource* SoundManager::PlayEffect(std::string_view soundName, float volume, float pitch,
                                      Ref<SceneObject> spacialParent, float spacialMaxDistance, bool loop,
                                      std::string_view key, float delta) {
    return _PlayEffect(soundName,
                       {delta, key, volume, pitch, loop, std::move(spacialParent), spacialMaxDistance});
}

// Returns null when effects are off, the clip is unknown or the same pool key is still within its
// wait, so callers must check the result.
AudioSource* SoundManager::_PlayEffect(std::string_view soundName, const SoundEffectSetup& setup) {
    // Drops entries whose element or source is gone, because ElementFor and the code below
    // dereference them unchecked.
    std::erase_if(_effects, [](const auto& entry) { return !entry.second || !entry.second->audioSource; });
    if (!Config().SoundEffect || !Saved().GetSoundEffect()) return nullptr;

    const auto clip = _rc->effects.find(std::string(soundName));
    if (clip == _rc->effects.end()) {
        LogEffectNotFound(soundName);
        return nullptr;
    }

    // The pool key is the name followed by the caller's key: "coin" with "a" gives "coina".
    // Pausing, resuming or stopping that sound takes the same joined string.
    SoundElement& element = ElementFor(std::string(soundName).append(setup.key), soundName);
    if (Time::Now() < element.time) return nullptr;
    // With a delta of 0.1, a play at 12.0 turns down further calls for this pool key until 12.1.
    element.time = Time::Now() + setup.delta;

    AudioSource& source = *element.audioSource;
    source.volume = setup.volume;
    source.pitch = setup.pitch;
    if (setup.spacialParent) PlaceOn(*setup.spacialParent, element, setup.spacialMaxDistance);
    // A loop is played as the source's own clip with its loop flag set, and LoopingSource later
    // tests that flag.
    if (setup.loop) {
        source.clip = clip->second;
        source.loop = true;
        source.Play();
    } else {
        source.PlayOneShot(clip->second);
    }
    return &source;
}

SoundElement& SoundManager::ElementFor(const std::string& poolKey, std::string_view soundName) {
    if (const auto pooled = _effects.find(poolKey); pooled != _effects.end()) return *pooled->second;

    SceneObject& copy = Instantiate(pfSoundElement, &Object());
    copy.name = fmt::format("AudioSourceEffects-{}", soundName);
    auto& element = copy.Get<SoundElement>();
    // An element placed under another object can be destroyed before the manager, so it takes
    // itself out of the pool. The key is captured by value, as the parameter refers to the
    // caller's temporary string.
    element.onDestroyAction.Add(*this, [this, poolKey] { _effects.erase(poolKey); });
    _effects[poolKey] = element;
    return element;
}

// A key that is not in the pool gives null without a log entry; only an element that is there but
// not looping is reported.
AudioSource* SoundManager::LoopingSource(const std::string& soundName) const {
    const auto pooled = _effects.find(soundName);
    if (pooled == _effects.end()) return nullptr;
    AudioSource* source = pooled->second->audioSource.Get();
    if (source && source->loop) return source;
    Log::Error("[SOUNDMANAGER] EFFECT NOT FOUND OR NOT LOOPING " + soundName);
    return nullptr;
}

void SoundManager::PauseEffect(const std::string& soundName) {
    if (AudioSource* source = LoopingSource(soundName)) source->Pause();
}

void SoundManager::UnPauseEffect(const std::string& soundName) {
    if (AudioSource* source = LoopingSource(soundName)) source->UnPause();
}

void SoundManager::StopEffect(const std::string& soundName) {
    // Unlike pausing, stopping also works on sounds that do not loop.
    if (AudioSource* source = GetEffectAudioSource(soundName)) source->Stop();
}

AudioSource* SoundManager::GetEffectAudioSource(const std::string& soundName) const {
    const auto pooled = _effects.find(soundName);
    if (pooled != _effects.end()) return pooled->second->audioSource.Get();
    LogEffectNotFound(soundName);
    return nullptr;
}

AudioClipPtr SoundManager::GetEffectAudioClip(const std::string& soundName) const {
    // An unknown name makes at throw, where GetEffectAudioSource logs and returns null.
    return _rc->effects.at(soundName);
}

AudioClipPtr SoundManager::GetMusicAudioClip(const std::string& soundName) const {
    return _rc->musics.at(soundName);
}

bool SoundManager::CanMusic() {
    return Config().SoundMusic && Saved().GetSoundMusic();
}

void SoundManager::PlayMusic(const std::string& musicName, float volume) {
    // A request made while music is off is dropped and not kept for later.
    if (!CanMusic()) return;
    if (!_audioSourceMusics) {
        _audioSourceMusics = Object().AddChild("AudioSourceMusics").Add<AudioSource>();
        _audioSourceMusics->loop = true;
    }
    const auto clip = _rc->musics.find(musicName);
    // An unknown name leaves the current clip and volume as they were.
    if (clip == _rc->musics.end()) {
        Log::Error("[SOUNDMANAGER] MUSIC NOT FOUND " + musicName);
        return;
    }
    _audioSourceMusics->clip = clip->second;
    _audioSourceMusics->volume = volume;
    _audioSourceMusics->Play();
}

void SoundManager::StopMusic() {
    // The source itself is kept, and the next PlayMusic gives it a new clip.
    if (_audioSourceMusics) _audioSourceMusics->clip = nullptr;
}

void SoundManager::PauseMusic() {
    if (_audioSourceMusics) _audioSourceMusics->Pause();
}

void SoundManager::UnPauseMusic() {
    // Checks the switch again, so that resuming does not bring back music the player has turned
    // off.
    if (_audioSourceMusics && CanMusic()) _audioSourceMusics->UnPause();
}

// Called after the saved switch has changed. It pauses instead of clearing the clip, so switching
// music back on can resume it; before the first PlayMusic there is no source and nothing to do.
void SoundManager::CheckStartStopMusic() {
    if (!_audioSourceMusics) return;
    if (Saved().GetSoundMusic()) {
        _audioSourceMusics->UnPause();
    } else {
        _audioSourceMusics->Pause();
    }
}

}  // namespace Orvane::Zendra
