#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Stretches a whole texture, such as a camera's, over the rectangle.
class RawImage : public Graphic {
public:
    /// Without one nothing is drawn.
    TexturePtr texture;

    void Paint(Painter& painter) const override;
};

}  // namespace Engine
