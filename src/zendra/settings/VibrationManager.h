#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/Haptics.h"
#include "zendra/core/BaseManager.h"

namespace Orvane::Zendra {

/// Plays haptic presets. A preset does not repeat under the same `key` for `delta` seconds of game time.
class VibrationManager final : public BaseManager {
public:
    static constexpr float DefaultGuard = 0.03f;

    Ref<Services::Haptics> haptics;

    void Selection(float delta = DefaultGuard, std::string_view key = "");
    void Success(float delta = DefaultGuard, std::string_view key = "");
    void Warning(float delta = DefaultGuard, std::string_view key = "");
    void Failure(float delta = DefaultGuard, std::string_view key = "");
    void LightImpact(float delta = DefaultGuard, std::string_view key = "");
    void MediumImpact(float delta = DefaultGuard, std::string_view key = "");
    void HeavyImpact(float delta = DefaultGuard, std::string_view key = "");
    void RigidImpact(float delta = DefaultGuard, std::string_view key = "");
    void SoftImpact(float delta = DefaultGuard, std::string_view key = "");

    /// A light, medium or heavy impact for a strength from 0 to 1.
    void SmartImpact(float impact, float delta = DefaultGuard, std::string_view key = "");

    int InitOrder() const override { return SdkOrder::Early; }

private:
    void OnCreate() override;

    bool _VibrationCheck(const std::string& guardKey) const;
    void _Vibration(Services::HapticPreset preset, float delta, std::string_view key);

    /// The game time from which each guard key may vibrate again.
    std::map<std::string, double> _vibrations;
};

}  // namespace Orvane::Zendra
