/*
 * Hands the texture to the painter at the object's own rectangle.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/Painter.h"

namespace Engine {

void RawImage::Paint(Painter& painter) const {
    if (texture) painter.Draw(texture, painter.Place().rect, color);
}

}  // namespace Engine
