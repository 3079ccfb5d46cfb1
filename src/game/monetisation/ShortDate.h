#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Orvane {

/// A calendar day as the reporting writes it, in one fixed pattern (month/day/year), so that writing,
/// reading and comparing always agree.
std::string ShortDate(std::chrono::sys_days day);

/// None for a text in another pattern.
std::optional<std::chrono::sys_days> ParseShortDate(const std::string& text);

/// By the world's clock, in UTC.
std::chrono::sys_days TodayUtc();

}  // namespace Orvane
