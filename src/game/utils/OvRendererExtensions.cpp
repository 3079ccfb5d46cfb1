/*
 * Reads and changes a renderer's material, copying a shared one before its colour is touched.
 */
#include "game/utils/OvRendererExtensions.h"

#include "zendra/core/EngineNames.h"

namespace Orvane {

void OvRendererExtensions::ChangeAllMaterial(Renderer& that, MaterialPtr material) {
    that.material = std::move(material);
}

float OvRendererExtensions::GetOpacity(const Renderer& that) {
    // A renderer without a material counts as fully opaque.
    return that.material ? that.material->color.a : 1;
}

void OvRendererExtensions::SetOpacity(Renderer& that, float opacity) {
    OwnMaterial(that).color.a = opacity;
}

void OvRendererExtensions::SetColor(Renderer& that, Color color) {
    OwnMaterial(that).color = color;
}

Material& OvRendererExtensions::OwnMaterial(Renderer& that) {
    if (!that.material) that.material = LitMaterial();
    // Comes after the default is filled in, so a default that is shared is copied too. A sole
    // owner keeps its material.
    if (that.material.use_count() > 1) that.material = std::make_shared<Material>(*that.material);
    return *that.material;
}

}  // namespace Orvane
