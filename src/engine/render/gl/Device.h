#pragma once

#include "engine/render/gl/DeviceAssets.h"
#include "engine/render/gl/Shaders.h"

namespace Engine::Gl {

/// What the passes share. Each pass sets the depth, blend and cull state it needs, and leaves scissoring off.
struct Device {
    Shaders shaders;
    DeviceAssets assets;
};

}  // namespace Engine::Gl
