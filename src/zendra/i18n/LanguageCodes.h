#pragma once

#include <string_view>

namespace Orvane::Zendra {

/// The language that the keys are written in.
inline constexpr std::string_view DefaultLanguage = "EN";

/// The code of the table that serves a device language, given in lower-case ISO 639 such as "uk".
std::string_view LanguageCodeFor(std::string_view systemLanguage);

}  // namespace Orvane::Zendra
