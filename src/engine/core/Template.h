#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"

namespace Engine {

/// Adds children and components to `root` and wires their references. Nothing wakes until it has returned.
/// Builders nest by calling one another; they do not instantiate.
using Builder = std::function<void(SceneObject& root)>;

/// A recipe for an object hierarchy. Copying it runs the builder again.
struct Template {
    std::string name;
    Builder build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// A copy under `parent` (a root when null) with the template's local pose. It wakes inside the call.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);

/// A copy at a world position and rotation; it keeps the template's local scale.
SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

}  // namespace Engine
