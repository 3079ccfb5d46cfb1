#pragma once

#include <string>
#include <string_view>

namespace Engine {

inline constexpr char32_t ReplacementCharacter = 0xfffd;

/// Takes the first character off a text that is not empty. A broken sequence gives the replacement character.
char32_t TakeCharacter(std::string_view& utf8);

std::string EncodeUtf8(std::u32string_view codes);

}  // namespace Engine
