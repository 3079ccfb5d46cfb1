#pragma once

#include <optional>
#include <string_view>

#include <gmock/gmock.h>

#include "content/sdk/SdkConfiguration.h"
#include "services/local/LocalServices.h"
#include "support/AssetsTest.h"
#include "support/JournalCapture.h"
#include "zendra/core/OVManager.h"

namespace Engine {
class Button;
}

namespace Testing {

/// The shipped SDK on the local back-ends, over an empty scene. Change `configuration`, the saved values or
/// the device first, then call one of the three ways to begin.
class SdkTest : public AssetsTest {
protected:
    Content::SdkConfiguration configuration = Content::LoadSdkConfiguration();
    Orvane::Zendra::OVConfig& config = configuration.ovConfig;
    std::optional<JournalCapture> journal;

    /// Up to the creation hooks; up to the start hooks; until the ads have loaded.
    void Create();
    void Start();
    void StartAndLoadAds();

    static Orvane::Zendra::OVManager& Hub() { return *Orvane::Zendra::OVManager::instance; }
    Services::LocalServices& Local() { return world.Use<Services::LocalServices>(); }

    /// The active button whose object has that name, or null.
    Engine::Button* FindButton(std::string_view name) const;

    /// Real touches, so whatever covers the spot gets them.
    void Tap(Engine::Vec2 pixels);
    void Tap(const Engine::Button& button);
    void Tap(std::string_view buttonName);

    /// Waits until the full-screen ad can be closed without loss, and closes it.
    void WatchAd();
};

}  // namespace Testing
