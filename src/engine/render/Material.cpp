/*
 * Makes shared materials for the common cases. The unlit kind starts as a lit one and then changes
 * its shading, blend and sidedness, so other defaults carry over.
 */
#include "engine/render/Material.h"

namespace Engine {

MaterialPtr LitMaterial(Color color, TexturePtr texture) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->texture = std::move(texture);
    return material;
}

MaterialPtr UnlitMaterial(Color color, TexturePtr texture, Blend blend) {
    MaterialPtr material = LitMaterial(color, std::move(texture));
    material->shading = Shading::Unlit;
    material->blend = blend;
    material->twoSided = true;
    return material;
}

}  // namespace Engine
