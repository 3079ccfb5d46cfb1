#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace Engine {

/// What the program runs on. A world has these neutral values until the application detects the real ones.
struct DeviceInfo {
    /// Random, made at the first run and kept in the data folder: it says nothing about the hardware.
    std::string uniqueIdentifier = "00000000000000000000000000000000";

    /// Empty on a desktop. Ask for it through `RequestAdvertisingId`.
    std::string advertisingId;

    /// The ISO 639 code in lower case, without region ("en", "ca", "zh"); empty if unknown.
    std::string systemLanguage = "en";

    std::string model = "Unknown";
    std::string operatingSystem = "Unknown";
    std::string processorType = "Unknown";
    int processorCount = 1;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;

    /// The running world's.
    static DeviceInfo& Current();

    /// This machine's, with the identifier kept in `dataFolder`.
    static DeviceInfo Detect(const std::string& dataFolder);

    /// Answers among the next service callbacks, unless `owner` has gone by then.
    static void RequestAdvertisingId(const Tracked& owner, std::function<void(const std::string& id)> answer);
};

}  // namespace Engine
