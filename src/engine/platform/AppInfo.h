#pragma once

#include <string>

namespace Engine {

/// What the running program is. The application fills it in at start-up.
struct AppInfo {
    std::string identifier = "org.example.app";
    std::string version = "0.0.0";

    /// The store that installed the program; empty on a desktop.
    std::string installerName;

    /// False for a store build.
    bool isTestBuild = false;

    /// The running world's.
    static AppInfo& Current();
};

}  // namespace Engine
