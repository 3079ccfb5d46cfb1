#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "support/Screenshot.h"
#include "support/WorldTest.h"

namespace Testing {

inline constexpr Engine::Color Red = Engine::Rgb(0xff0000);
inline constexpr Engine::Color Green = Engine::Rgb(0x00ff00);
inline constexpr Engine::Color Blue = Engine::Rgb(0x0000ff);

/// A small screen, and a camera at the origin that looks along +z.
class DrawingTest : public WorldTest {
protected:
    Screenshots screenshots;
    Engine::Camera& camera = world.AddRoot("Camera").Add<Engine::Camera>();
    Engine::Bitmap picture;

    DrawingTest() { world.screenSize = {200, 200}; }

    void Draw() { picture = screenshots.Take(); }

    /// What the last picture shows at a point of the world.
    Engine::Color Seen(Engine::Vec3 point) const { return ColorAt(picture, camera.WorldToScreen(point)); }

    Engine::MeshRenderer& Add(const Engine::MeshBuilder& shape, Engine::Vec3 position,
                              Engine::MaterialPtr material = nullptr) {
        Engine::SceneObject& object = world.AddRoot("Shape");
        object.SetPosition(position);
        return object.Add<Engine::MeshRenderer>(shape.Build(), std::move(material));
    }

    /// An unlit square of side 2.
    Engine::MeshRenderer& AddCard(Engine::Color color, Engine::Vec3 position,
                                  Engine::Blend blend = Engine::Blend::Opaque) {
        return Add(Engine::MeshBuilder().Quad({2, 2}, Engine::White), position,
                   Engine::UnlitMaterial(color, nullptr, blend));
    }
};

}  // namespace Testing
