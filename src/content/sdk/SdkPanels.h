#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "services/AdMediation.h"
#include "zendra/core/OVConfig.h"

namespace Content {

/// Above the game's screens, below the mediation's.
namespace SdkSortOrder {
inline constexpr int Settings = 900;
inline constexpr int Consent = 910;
inline constexpr int Ads = 920;
}  // namespace SdkSortOrder

/// Makes `root` the canvas of a `SettingManager`.
void BuildSettingsPanel(Engine::SceneObject& root, const Orvane::Zendra::OVConfig& config,
                        Services::AdMediation& mediation);

/// Makes `root` the canvas of a `GdprManager`, whose partners link to sections of the privacy page.
void BuildConsentPanel(Engine::SceneObject& root, const std::string& privacyUrl);

}  // namespace Content
