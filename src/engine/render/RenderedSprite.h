#pragma once

#include "engine/core/Template.h"
#include "engine/render/Environment.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// How a template sits for its picture; positions are in the space in which its root is placed.
struct SpriteShot {
    Vec3 eye{0, 0, -4};
    Vec3 lookAt = Origin;
    float fieldOfView = 30;  ///< Vertical, in degrees.
    int width = 256;         ///< In pixels.
    int height = 256;
    Lighting lighting{
        .toSun = {-0.5f, 0.7f, -0.8f}};  ///< `toSun` is as the eye sees it: z points into the picture.
};

/// A picture of a template on a transparent ground, taken when the sprite is first drawn. It shows the
/// template as its builder leaves it: nothing wakes, and the run goes on exactly as if it were never taken.
SpritePtr RenderedSprite(Template subject, const SpriteShot& shot);

}  // namespace Engine
