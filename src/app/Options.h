#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/BuildInfo.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace App {

/// What a run is started with.
struct Options {
    /// Holds the saved values, the device's identifier and the services' journal; made if missing.
    std::string dataDir;

    /// A JSON file laid over the shipped configuration; empty for none.
    std::string configFile;

    std::uint64_t seed = 1;

    /// Without one: a portrait window that fits the display, or 540 x 1170 when there is no window.
    std::optional<Engine::Vec2> size;

    /// For each pixel; 1 is without antialiasing.
    int samples = 4;

    /// When false the run needs neither a display nor a sound device.
    bool windowed = false;

    bool isTestBuild = BuildInfo::IsTestBuild();

    /// Runs once the store and the services are there and before anything uses them: the moment for a test
    /// to set saved values, the wall clock or the system language.
    Engine::Action beforeStart;
};

}  // namespace App
