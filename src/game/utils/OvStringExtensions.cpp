/*
 * Reads colours from hex text and converts names between spellings, building each result in a
 * single pass over the characters.
 */
#include "game/utils/OvStringExtensions.h"

#include <charconv>
#include <utility>

namespace Orvane {
namespace {

bool IsUpper(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

bool IsLower(char letter) {
    return letter >= 'a' && letter <= 'z';
}

char Upper(char letter) {
    return IsLower(letter) ? static_cast<char>(letter - 'a' + 'A') : letter;
}

char Lower(char letter) {
    return IsUpper(letter) ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

std::optional<Engine::Color> OvStringExtensions::ToColor(std::string_view that) {
    if (!that.starts_with('#')) return std::nullopt;
    that.remove_prefix(1);
    std::string digits;
    // Short forms have each digit doubled: "#f80" becomes "ff8800", and then gains "ff" as full
    // opacity.
    for (const char digit : that) digits.append(that.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";

    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, so an end short of the last
    // one means bad input.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Engine::Rgb(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

std::string OvStringExtensions::ToCapitalize(std::string that) {
    if (!that.empty()) that.front() = Upper(that.front());
    return that;
}

std::string OvStringExtensions::AddSpacesToSentence(std::string_view that) {
    std::string spaced;
    for (std::size_t i = 0; i < that.size(); ++i) {
        const bool mayStartWord = i > 0 && IsUpper(that[i]) && that[i - 1] != ' ';
        const bool lowerFollows = i + 1 < that.size() && IsLower(that[i + 1]);
        // A capital starts a word after a non-capital, or when it closes a run and a small letter
        // follows: "HTTPServer" gives "HTTP Server".
        if (mayStartWord && (!IsUpper(that[i - 1]) || lowerFollows)) spaced += ' ';
        spaced += that[i];
    }
    return spaced;
}

std::string OvStringExtensions::ToCamelCase(std::string_view that) {
    std::string joined;
    bool startsWord = false;
    for (const char letter : that) {
        const bool isGap = letter == ' ' || letter == '_' || letter == '-';
        const bool afterGap = std::exchange(startsWord, isGap);
        // The first letter kept is lowered even after leading gaps, so "_Break up" gives
        // "breakUp".
        if (!isGap) joined += joined.empty() ? Lower(letter) : afterGap ? Upper(letter) : letter;
    }
    return joined;
}

}  // namespace Orvane
