/*
 * Turns UTF-8 text into letters that carry their own weight and colour. At each position a tag is
 * tried first, and one character is taken only when none matches. Both shorten the same view,
 * which drives the loop to its end, and a malformed tag comes out as plain text.
 */
#include <charconv>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace Engine {
namespace {

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    constexpr std::size_t Digits = 6;
    // Works on a copy, so a failed match leaves the text untouched. `ff8000>` passes, while `fff>`
    // fails with its `>` at 3.
    std::string_view rest = text;
    if (!Take(rest, "<color=#") || rest.find('>') != Digits) return std::nullopt;
    std::uint32_t hex = 0;
    if (std::from_chars(rest.data(), rest.data() + Digits, hex, 16).ptr != rest.data() + Digits)
        return std::nullopt;
    text = rest.substr(Digits + 1);
    return Rgb(hex);
}

struct OpenTags {
    bool bold = false;
    // The bottom entry means no override and is never popped, so `back()` is valid; a surplus
    // `</color>` stays visible as text.
    std::vector<std::optional<Color>> colors{std::nullopt};

    bool TakeTag(std::string_view& text) {
        if (Take(text, "<b>")) {
            bold = true;
        } else if (Take(text, "</b>")) {
            bold = false;
        } else if (const std::optional<Color> color = TakeColorTag(text)) {
            colors.push_back(color);
        } else if (colors.size() > 1 && Take(text, "</color>")) {
            colors.pop_back();
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

std::vector<Letter> ParseLetters(std::string_view utf8, Markup markup) {
    std::vector<Letter> letters;
    OpenTags tags;
    while (!utf8.empty()) {
        if (markup == Markup::Tags && tags.TakeTag(utf8)) continue;
        const char32_t code = TakeCharacter(utf8);
        const bool isControl = code < U' ' && code != U'\n';
        letters.push_back({isControl ? U' ' : code, tags.bold, tags.colors.back()});
    }
    return letters;
}

}  // namespace Engine
