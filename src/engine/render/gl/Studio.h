#pragma once

#include "engine/render/RenderedSprite.h"
#include "engine/render/gl/Device.h"

namespace Engine::Gl {

/// Takes the pictures behind `RenderedSprite`.
class Studio : public Tracked {
public:
    explicit Studio(Device& device) : _device(device) {}

    Bitmap Photograph(const Template& subject, const SpriteShot& shot);

private:
    Device& _device;
};

}  // namespace Engine::Gl
