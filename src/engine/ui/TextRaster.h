#pragma once

#include "engine/render/Bitmap.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

/// Letters, outline and shadow in one picture, so that they fade as one.
struct TextRaster {
    Bitmap bitmap;
    Rect area;  ///< What the bitmap covers, in the layout's units.
};

TextRaster Rasterise(const TextLayout& layout, const TextStyle& style, Color color, float pixelsPerUnit);

}  // namespace Engine
