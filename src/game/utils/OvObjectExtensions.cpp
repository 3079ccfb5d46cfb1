/*
 * Searches, extends and restyles a hierarchy of objects. Both list searches rest on CollectBelow,
 * while material changes and fades gather the renderers below an object and leave the handling of
 * each material to OvRendererExtensions.
 */
#include "game/utils/OvObjectExtensions.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/utils/OvRendererExtensions.h"

namespace Orvane {
namespace {

// Adds a match before going into its children, so parents come ahead of their descendants. The
// starting object itself is not tested.
void CollectBelow(const SceneObject& object, std::string_view prefix, std::vector<SceneObject*>& found) {
    for (SceneObject* child : object.Children()) {
        // Skips everything below a doomed child too.
        if (child->IsDoomed()) continue;
        if (child->name.starts_with(prefix)) found.push_back(child);
        CollectBelow(*child, prefix, found);
    }
}

}  // namespace

SceneObject* OvObjectExtensions::FindChildRecursive(const SceneObject& that, std::string_view name) {
    return that.FindChild(name);
}

std::vector<SceneObject*> OvObjectExtensions::FindChildrenByName(const SceneObject& that,
                                                                 std::string_view name) {
    // A child with the exact name also has it as a prefix, so the wider search misses none and
    // only longer names need removing.
    std::vector<SceneObject*> found = FindChildrenByPrefix(that, name);
    std::erase_if(found, [name](const SceneObject* child) { return child->name != name; });
    return found;
}

std::vector<SceneObject*> OvObjectExtensions::FindChildrenByPrefix(const SceneObject& that,
                                                                   std::string_view prefix) {
    std::vector<SceneObject*> found;
    CollectBelow(that, prefix, found);
    return found;
}

SceneObject& OvObjectExtensions::AddChild(SceneObject& that, std::string name) {
    return that.AddChild(std::move(name));
}

RectTransform& OvObjectExtensions::AddChildRect(SceneObject& that, std::string name, Vec2 anchoredPosition) {
    return that.AddChild(std::move(name), Vec3(anchoredPosition, 0)).Add<RectTransform>();
}

void OvObjectExtensions::SetLayerRecursively(SceneObject& that, Layer layer) {
    that.layer = layer;
    for (SceneObject* child : that.Children()) SetLayerRecursively(*child, layer);
}

void OvObjectExtensions::ChangeAllMaterial(SceneObject& that, const MaterialPtr& material) {
    for (Renderer* renderer : that.FindAllInChildren<Renderer>(Inactive::Include)) {
        // All the renderers end up sharing this one material, until a colour change gives one its
        // own.
        OvRendererExtensions::ChangeAllMaterial(*renderer, material);
    }
}

void OvObjectExtensions::FadeAll(SceneObject& that, float opacity, float seconds) {
    for (Renderer* renderer : that.FindAllInChildren<Renderer>(Inactive::Include)) {
        // The fade must run on a material of the renderer's own, or others that share it would
        // fade too.
        Tweens::Fade(OvRendererExtensions::OwnMaterial(*renderer), opacity, seconds);
    }
    for (Graphic* graphic : that.FindAllInChildren<Graphic>(Inactive::Include))
        Tweens::Fade(*graphic, opacity, seconds);
}

}  // namespace Orvane
