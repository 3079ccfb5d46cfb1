/*
 * Measures and draws characters through SDL_ttf. A typeface holds a single open font and switches
 * its size on demand: measuring happens at one fixed size and is divided down to font sizes,
 * drawing at the size the caller asks for. Advances are remembered for each pair of characters, so
 * a pair is measured once.
 */
#include "engine/ui/Typeface.h"

#include <map>
#include <utility>

#include <SDL_ttf.h>

#include "engine/core/AssetCache.h"
#include "engine/platform/AssetError.h"
#include "engine/ui/SurfaceCopy.h"
#include "engine/ui/Utf8.h"

namespace Engine {
namespace {

/// Large enough that whole pixels make fine measures.
constexpr int MeasuringSize = 256;
constexpr SDL_Color Ink{255, 255, 255, 255};

}  // namespace

struct Typeface::Handle {
    TTF_Font* font = nullptr;
    int size = MeasuringSize;
    std::map<std::u32string, float> advances;

    Handle() { TTF_Init(); }
    ~Handle() {
        // The font is still null when opening it failed, and it has to be closed before the
        // library is shut down.
        if (font) TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* At(int pixelSize) {
        // Setting a size discards the library's cached glyphs, so it is done only on a change.
        if (std::exchange(size, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
        return font;
    }

    /// Between two bars, since the library measures ink where a letter overhangs the end.
    float FencedWidth(const std::u32string& codes) {
        int width = 0;
        TTF_SizeUTF8(At(MeasuringSize), EncodeUtf8(U"|" + codes + U"|").c_str(), &width, nullptr);
        return static_cast<float>(width) / MeasuringSize;
    }
};

Typeface& Typeface::Of(const FontFace& face) {
    return *Cached<Typeface>(face.family, [&] { return std::make_shared<Typeface>(face); });
}

Typeface::Typeface(const FontFace& face) : _handle(std::make_unique<Handle>()) {
    const std::string file = Fonts::Locate(face);
    _handle->font = TTF_OpenFont(file.c_str(), MeasuringSize);
    if (!_handle->font) throw AssetError(file, TTF_GetError());
    TTF_SetFontHinting(_handle->font, TTF_HINTING_NONE);
}

// Defined here because `unique_ptr` needs the complete `Handle` to delete it.
Typeface::~Typeface() = default;

float Typeface::CapHeight() {
    int top = 0;
    TTF_GlyphMetrics32(_handle->At(MeasuringSize), U'H', nullptr, nullptr, nullptr, &top, nullptr);
    return static_cast<float>(top) / MeasuringSize;
}

float Typeface::Advance(char32_t code, char32_t next) {
    const auto [entry, isNew] = _handle->advances.try_emplace({code, next});
    // For `A` before `V`, the width of `|AV|` less that of `|V|` leaves the advance of `A` with
    // its kerning.
    if (isNew) entry->second = _handle->FencedWidth({code, next}) - _handle->FencedWidth({next});
    return entry->second;
}

Glyph Typeface::Render(char32_t code, int pixelSize) {
    TTF_Font* font = _handle->At(pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    // The surface starts at the pen and the ascent unless ink reaches beyond them: a bearing of -2
    // gives -2, one of 3 gives 0, since the blank columns are in the picture.
    return {TakeSurface(TTF_RenderGlyph32_Blended(font, code, Ink)), std::min(left, 0),
            std::max(top, TTF_FontAscent(font))};
}

Bitmap Typeface::RenderColor(const std::string& utf8) {
    return TakeSurface(TTF_RenderUTF8_Blended(_handle->font, utf8.c_str(), Ink));
}

}  // namespace Engine
