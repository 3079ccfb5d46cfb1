/*
 * Converts between UTF-8 and code points, reading one character at a time and writing whole
 * strings.
 */
#include "engine/ui/Utf8.h"

#include <bit>

namespace Engine {

char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return ReplacementCharacter;

    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not consumed, so it can begin the next character.
        if (utf8.empty() || (utf8.front() & 0xc0) != 0x80) return ReplacementCharacter;
        code = code << 6 | (utf8.front() & 0x3f);
        utf8.remove_prefix(1);
    }
    return code;
}

std::string EncodeUtf8(std::u32string_view codes) {
    std::string utf8;
    for (const char32_t code : codes) {
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The cast keeps the low byte: for U+00E9, 0xff80 >> 1 ends in 0xc0, giving the bytes c3
        // a9.
        const char32_t marker = following == 0 ? 0 : 0xff80 >> following;
        utf8 += static_cast<char>(marker | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return utf8;
}

}  // namespace Engine
