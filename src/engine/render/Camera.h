#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layer.h"
#include "engine/math/Ray.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewpoint.h"

namespace Engine {

/// Looks along its object's z axis. Of the active cameras without a target, the last enabled draws the
/// screen.
class Camera : public Component {
public:
    /// The shape of a phone held upright, as width over height.
    static constexpr float NarrowestAspect = 9 / 19.5f;

    /// Vertical, in degrees. A wider picture shows more at the sides; one narrower than `NarrowestAspect`
    /// shows more above and below, so that nothing is ever cut off.
    float fieldOfView = 60;
    float nearClip = 0.1f;  ///< Distances along the view, in world units; nothing nearer or farther shows.
    float farClip = 1000;
    LayerMask layers = LayerMask::All();

    /// Drawn into in place of the screen, before it, in every drawn frame in which the camera is active. What
    /// shows this texture is left out of the camera's own picture.
    TexturePtr target;

    /// Null when there is none.
    static Camera* Main();

    /// Rays start at the camera's position. Viewport points run from (0, 0), lower left, to (1, 1).
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 pixels) const;

    /// Pixels in x and y, and in z the distance ahead of the camera: negative for what is behind it.
    Vec3 WorldToScreen(Vec3 point) const;

    Viewpoint CurrentViewpoint() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 PictureSize() const;
};

}  // namespace Engine
