/*
 * Writes and reads days as zero-padded month/day/year text, and accepts only text that it would
 * have written itself.
 */
#include "game/monetisation/ShortDate.h"

#include <fmt/core.h>

#include "engine/platform/WallClock.h"

namespace Orvane {

using namespace std::chrono;

std::string ShortDate(sys_days day) {
    const year_month_day date(day);
    return fmt::format("{:02}/{:02}/{:04}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
}

std::optional<sys_days> ParseShortDate(const std::string& text) {
    unsigned monthNumber = 0;
    unsigned dayNumber = 0;
    int yearNumber = 0;
    char end = 0;
    // The trailing %c catches leftovers: "01/02/2024" fills three fields, "01/02/2024x" four, and
    // is refused.
    if (std::sscanf(text.c_str(), "%2u/%2u/%4d%c", &monthNumber, &dayNumber, &yearNumber, &end) != 3) {
        return std::nullopt;
    }
    const year_month_day date{year(yearNumber), month(monthNumber), day(dayNumber)};
    // Writing the date back refuses what sscanf tolerates: "1/2/2024" would return as
    // "01/02/2024".
    if (!date.ok() || ShortDate(date) != text) return std::nullopt;
    return sys_days(date);
}

sys_days TodayUtc() {
    return floor<days>(Engine::WallClock::Now());
}

}  // namespace Orvane
