/*
 * Sends haptic presets to the device through one gate. The named methods only pick a preset and
 * pass on to _Vibration, which builds a guard key, asks _VibrationCheck, and then records the next
 * allowed time and plays. SmartImpact chooses among three of those methods by strength.
 */
#include "zendra/settings/VibrationManager.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "zendra/core/OVConfig.h"
#include "zendra/core/OVDataManager.h"
#include "zendra/core/OVManager.h"

namespace Orvane::Zendra {
namespace {

using Services::HapticPreset;

constexpr float HeavyAbove = 0.66f;
constexpr float MediumAbove = 0.33f;

}  // namespace

void VibrationManager::OnCreate() {
    OVMANAGER->vibrationManager = this;
}

void VibrationManager::Selection(float delta, std::string_view key) {
    _Vibration(HapticPreset::Selection, delta, key);
}

void VibrationManager::Success(float delta, std::string_view key) {
    _Vibration(HapticPreset::Success, delta, key);
}

void VibrationManager::Warning(float delta, std::string_view key) {
    _Vibration(HapticPreset::Warning, delta, key);
}

void VibrationManager::Failure(float delta, std::string_view key) {
    _Vibration(HapticPreset::Failure, delta, key);
}

void VibrationManager::LightImpact(float delta, std::string_view key) {
    _Vibration(HapticPreset::LightImpact, delta, key);
}

void VibrationManager::MediumImpact(float delta, std::string_view key) {
    _Vibration(HapticPreset::MediumImpact, delta, key);
}

void VibrationManager::HeavyImpact(float delta, std::string_view key) {
    _Vibration(HapticPreset::HeavyImpact, delta, key);
}

void VibrationManager::RigidImpact(float delta, std::string_view key) {
    _Vibration(HapticPreset::RigidImpact, delta, key);
}

void VibrationManager::SoftImpact(float delta, std::string_view key) {
    _Vibration(HapticPreset::SoftImpact, delta, key);
}

void VibrationManager::SmartImpact(float impact, float delta, std::string_view key) {
    // Both limits are exclusive: 0.7 is heavy, 0.66 and 0.5 are medium, 0.33 and 0.2 are light.
    if (impact > HeavyAbove) {
        HeavyImpact(delta, key);
    } else if (impact > MediumAbove) {
        MediumImpact(delta, key);
    } else {
        LightImpact(delta, key);
    }
}

bool VibrationManager::_VibrationCheck(const std::string& guardKey) const {
    // Both the game's configuration and the player's saved switch must allow vibration.
    if (!Config().Vibration || !Saved().GetVibration()) return false;
    const auto guard = _vibrations.find(guardKey);
    return guard == _vibrations.end() || Time::Now() >= guard->second;
}

void VibrationManager::_Vibration(HapticPreset preset, float delta, std::string_view key) {
    // The preset is part of the key, so different presets do not block each other. With a delta of
    // 0.03, a LightImpact at 5.00 blocks the same one at 5.02, but a MediumImpact at 5.02 still
    // plays.
    const std::string guardKey = fmt::format("{}-{}", NameOf(preset), key);
    if (!_VibrationCheck(guardKey)) return;
    // Set only when a preset plays, so refused calls do not lengthen the wait.
    _vibrations[guardKey] = Time::Now() + delta;
    haptics->Play(preset);
}

}  // namespace Orvane::Zendra
