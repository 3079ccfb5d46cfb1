#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "services/Service.h"

namespace Engine {
class Camera;
}

namespace Services {

class AdSurface;

/// An in-world ad network, which paints its ads over surfaces that the content offers it.
class AdSurfaceNetwork : public Service {
public:
    /// From the surface's enabling to its disabling.
    virtual void Enlist(AdSurface& surface) = 0;
    virtual void Withdraw(AdSurface& surface) = 0;
};

/// Where an in-world ad network may draw: beside a mesh renderer, whose material it re-textures, or beside
/// a raw image. The network paints over whatever the content shows there.
class AdSurface final : public Engine::Component {
public:
    /// Set before the object wakes; it outlives the surface.
    Engine::Ref<AdSurfaceNetwork> network;

    /// What the network calls the surface, in its reports.
    std::string placement;

    void Paint(Engine::TexturePtr picture);

    /// Whether a player could see it now: an interface surface whenever it is drawn, a 3D one whose middle
    /// lies in the camera's picture and whose face is turned to the camera.
    bool IsInView(const Engine::Camera& camera) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Services
