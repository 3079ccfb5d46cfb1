#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/ui/Fonts.h"

namespace Engine {

/// One character's coverage, in the bitmap's alpha.
struct Glyph {
    Bitmap bitmap;
    int left = 0;  ///< Pixels from the pen to the first column.
    int top = 0;   ///< Pixels from the baseline up to the first row.
};

/// An open font. Its measures are in font sizes and unhinted, so text wraps alike on every screen.
class Typeface {
public:
    /// The run's one copy, opened on first use.
    static Typeface& Of(const FontFace& face);

    explicit Typeface(const FontFace& face);
    ~Typeface();

    float CapHeight();

    /// How far the pen moves from `code` to `next`, kerning included.
    float Advance(char32_t code, char32_t next);

    Glyph Render(char32_t code, int pixelSize);

    /// A shaped sequence of a colour font, at the font's own size.
    Bitmap RenderColor(const std::string& utf8);

private:
    struct Handle;

    std::unique_ptr<Handle> _handle;
};

}  // namespace Engine
