/*
 * Puts a network's picture on the object's image or material and judges whether a camera can see
 * it. Enabling and disabling enlist and withdraw the surface, or do nothing without a network.
 */
#include "services/AdSurface.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RawImage.h"

namespace Services {

using namespace Engine;

void AdSurface::Paint(TexturePtr picture) {
    if (auto* image = Object().Find<RawImage>()) image->texture = picture;
    if (auto* renderer = Object().Find<Renderer>(); renderer && renderer->material) {
        renderer->material->texture = std::move(picture);
    }
}

bool AdSurface::IsInView(const Camera& camera) const {
    // A raw image settles the answer alone; the camera is not consulted.
    if (const auto* image = Object().Find<RawImage>()) return image->IsActiveAndEnabled();
    const auto* renderer = Object().Find<Renderer>();
    if (!renderer || !renderer->IsActiveAndEnabled()) return false;

    // A surface shows its -z side, as a sign does.
    const Vec3 position = Object().Position();
    const Vec3 toCamera = camera.Object().Position() - position;
    // With a forward of +z, a camera 5 units towards -z gives a product of 5 and passes; one
    // behind or exactly edge-on fails.
    if (glm::dot(toCamera, -Object().Forward()) <= 0) return false;
    const Vec3 onScreen = camera.WorldToScreen(position);
    const Vec2 size = Screen::Size();
    return onScreen.z > 0 && onScreen.x >= 0 && onScreen.y >= 0 && onScreen.x <= size.x &&
           onScreen.y <= size.y;
}

void AdSurface::OnEnable() {
    if (network) network->Enlist(*this);
}

void AdSurface::OnDisable() {
    if (network) network->Withdraw(*this);
}

}  // namespace Services
