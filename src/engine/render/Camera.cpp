/*
 * Keeps the scene's list of active cameras and converts between picture points and the world. Each
 * conversion works out a fresh `Viewpoint` from the object's pose, the lens and the picture's
 * size, so changes to them count at once.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Scalar.h"
#include "engine/render/RenderScene.h"

namespace Engine {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : RenderScene::Current().cameras) {
        // The search runs on after a match, since `OnEnable` appends and the last enabled must
        // win.
        if (!camera->target) main = camera;
    }
    return main;
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Viewpoint view = CurrentViewpoint();
    return {view.position, view.rotation * Normalized(Vec3((point * 2.0f - 1.0f) * view.spread, 1))};
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
    return ViewportPointToRay(pixels / PictureSize());
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = CurrentViewpoint().WorldToClip() * Vec4(point, 1);
    // In the camera's own plane w is 0 and cannot divide; such a point is put at the picture's
    // centre.
    const Vec2 centred = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    return {(centred + 1.0f) / 2.0f * PictureSize(), clip.w};
}

Viewpoint Camera::CurrentViewpoint() const {
    const Vec2 size = PictureSize();
    const float aspect = size.x / size.y;
    // At half of `NarrowestAspect` the factor is 2: the height doubles, and the width below stays
    // what it was at `NarrowestAspect`.
    const float halfHeight = std::tan(Radians(fieldOfView) / 2) * std::max(1.0f, NarrowestAspect / aspect);
    return {Position(), Object().Rotation(), {halfHeight * aspect, halfHeight}, nearClip, farClip};
}

Vec2 Camera::PictureSize() const {
    return target ? target->Size() : Screen::Size();
}

void Camera::OnEnable() {
    RenderScene::Current().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::Current().cameras, this);
}

}  // namespace Engine
