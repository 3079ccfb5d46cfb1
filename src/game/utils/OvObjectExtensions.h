#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "zendra/core/EngineNames.h"

namespace Orvane {

/// All reach through the whole hierarchy below the object, depth first, inactive objects included.
namespace OvObjectExtensions {

SceneObject* FindChildRecursive(const SceneObject& that, std::string_view name);
std::vector<SceneObject*> FindChildrenByName(const SceneObject& that, std::string_view name);
std::vector<SceneObject*> FindChildrenByPrefix(const SceneObject& that, std::string_view prefix);

SceneObject& AddChild(SceneObject& that, std::string name);
RectTransform& AddChildRect(SceneObject& that, std::string name, Vec2 anchoredPosition);

/// These three include the object itself.
void SetLayerRecursively(SceneObject& that, Layer layer);
void ChangeAllMaterial(SceneObject& that, const MaterialPtr& material);
void FadeAll(SceneObject& that, float opacity, float seconds);

}  // namespace OvObjectExtensions

}  // namespace Orvane
