#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class Shading { Lit, Unlit };

/// All but `Opaque` are drawn last, from far to near, hide nothing and cast no shadow.
enum class Blend { Opaque, Alpha, Additive };

/// How a surface looks. Its colour is `color` times the vertex colour times the texture.
struct Material : Tracked {
    Color color;
    TexturePtr texture;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;  ///< An opaque material whose `color` is translucent is drawn as `Alpha`.
    bool twoSided = false;
    float gloss = 0.3f;  ///< The strength of a lit surface's highlight and rim, from 0 to 1.
};

using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr LitMaterial(Color color = White, TexturePtr texture = nullptr);

/// Two-sided, as suits particles, trails and signs.
MaterialPtr UnlitMaterial(Color color = White, TexturePtr texture = nullptr, Blend blend = Blend::Alpha);

}  // namespace Engine
