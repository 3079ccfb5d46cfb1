#pragma once

#include "engine/render/Mesh.h"

/// The uncoloured, unplaced geometry behind `MeshBuilder`, whose comments give each shape's measures.
namespace Engine::Shapes {

// Round.cpp
Geometry Lathe(const std::vector<Vec2>& profile, int sides);
Geometry Capsule(float radius, float height, int sides);
Geometry Dome(float radius, int sides);
Geometry Torus(float radius, float tubeRadius, int sides);
Geometry Tube(const std::vector<Vec3>& path, float radius, int sides);
Geometry RoundedBox(Vec3 size, float radius, int sides);

// Flat.cpp
Geometry Extrusion(std::vector<Vec2> outline, float depth);
Geometry Quad(Vec2 size);
Geometry Disc(float radius, int sides);

/// A point of a curve in the plane, and the direction to its right.
struct CurvePoint {
    Vec2 position;
    Vec2 normal;
};

/// Gives a polyline its normals: one for a gentle corner, and two, on the point repeated, for a sharp one.
std::vector<CurvePoint> WithNormals(std::vector<Vec2> points, bool closed);

}  // namespace Engine::Shapes
