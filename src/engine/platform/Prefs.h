#pragma once

#include <string>
#include <string_view>

/// The values a run saves for the next. They live in memory alone until a file is opened. A missing key, or
/// one that holds another type or a number out of range, reads as the default.
namespace Engine::Prefs {

/// Reads `folder`/prefs.db, to which each frame's writes are from now on committed together. Trouble with
/// the file is logged as one warning and never stops the run; the result says whether it can be written.
bool Open(const std::string& folder);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Commits now rather than at the end of the frame.
void Save();

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);

float GetFloat(std::string_view key, float defaultValue = 0);
void SetFloat(std::string_view key, float value);

std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetString(std::string_view key, std::string_view value);

}  // namespace Engine::Prefs
