#pragma once

#include <vector>

#include "engine/render/MeshBuilder.h"

namespace Content::Figures {

using Outline = std::vector<Engine::Vec2>;

Outline Oval(Engine::Vec2 center, Engine::Vec2 radii);
Outline Star(Engine::Vec2 center, float radius);
Outline Heart(Engine::Vec2 center, float radius);

/// An open curve from `center.x - halfWidth` to `center.x + halfWidth` whose middle is `sag` below its ends.
Outline Curve(Engine::Vec2 center, float halfWidth, float sag);

/// Flat shapes laid on a rounded surface, drawn as seen from the front: faces, lapels, badges.
class Decals {
public:
    /// The point of the surface that is seen at (x, y).
    using Surface = Engine::Vec3 (*)(Engine::Vec2);

    explicit Decals(Surface surface) : _surface(surface) {}

    /// The shapes that follow lie over those of lower layers. It starts at 0.
    Decals& Layer(int layer);

    /// The shapes that follow are also drawn mirrored across x = 0.
    Decals& Mirror(bool mirrored = true);

    /// The whole outline must be visible from its middle.
    Decals& Fill(const Outline& outline, Engine::Color color);
    Decals& Dot(Engine::Vec2 center, float radius, Engine::Color color);
    Decals& Line(const Outline& path, float width, Engine::Color color);

    /// One mesh of the decals and the solid they lie on.
    Engine::MeshPtr Build(const Engine::MeshBuilder& solid = {}) const;

private:
    void AddTriangle(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, Engine::Color color);
    Engine::Vertex Project(Engine::Vec2 point, Engine::Color color) const;

    Surface _surface;
    Engine::Geometry _geometry;
    int _layer = 0;
    bool _mirrored = false;
};

}  // namespace Content::Figures
