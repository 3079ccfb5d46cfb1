#pragma once

#include <string>

namespace Engine {

/// An installed font that the interface needs.
struct FontFace {
    const char* family;
    const char* style;
    const char* package;  ///< The Debian package that holds it.
};

namespace Fonts {

inline constexpr FontFace Letters{"Comfortaa", "Bold", "fonts-comfortaa"};
inline constexpr FontFace Emoji{"Noto Color Emoji", "Regular", "fonts-noto-color-emoji"};

/// The font's file. Throws an `AssetError` that names the package when it is not installed.
std::string Locate(const FontFace& face);

/// For start-up: locates every font.
void CheckInstalled();

}  // namespace Fonts
}  // namespace Engine
