#pragma once

/// What the build system says about this build.
namespace App::BuildInfo {

inline constexpr char Title[] = "Moodshot";
inline constexpr char Identifier[] = "com.orvane.moodshot";

const char* Version();

/// True in the debug and sanitize presets.
bool IsTestBuild();

}  // namespace App::BuildInfo
