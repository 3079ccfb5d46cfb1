#pragma once

#include <vector>

#include "engine/core/World.h"

namespace Engine {

class Camera;
class Environment;
class Overlay;
class Renderer;

namespace Gl {
class Studio;
}

/// What there is to draw: the components that are active and enabled, in the order they became so.
struct RenderScene : System {
    std::vector<const Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<const Environment*> environments;
    Event<Overlay&> overlayFilling;
    Ref<Gl::Studio> studio;  ///< Of the painter that drew last.

    static RenderScene& Current() { return World::Current().Use<RenderScene>(); }
};

}  // namespace Engine
