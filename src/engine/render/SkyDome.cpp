#include "engine/render/SkyDome.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/render/shapes/Stitching.h"

namespace Engine {
namespace {

constexpr int Sides = 24;

/// A band of the sky: degrees above the horizon, and its share of the zenith's colour. Most of the change
/// comes low down, which is all that a level camera sees.
struct Band {
    float elevation;
    float share;
};
constexpr Band Bands[] = {{90, 1}, {38, 1}, {26, 0.88f}, {16, 0.66f}, {8, 0.36f}, {3, 0.11f}, {0, 0}};

}  // namespace

const Mesh& SkyDome::MeshFor(const Sky& sky) {
    if (_mesh && sky.zenith == _zenith && sky.horizon == _horizon) return *_mesh;
    _zenith = sky.zenith;
    _horizon = sky.horizon;

    // Stitched from the top down, it faces inwards.
    Geometry dome;
    Shapes::Ring above;
    for (const auto [elevation, share] : Bands) {
        Shapes::Ring ring;
        for (int side = 0; side < Sides; ++side) {
            const Vec2 round = Shapes::OnCircle(side, Sides) * std::cos(Radians(elevation));
            ring.push_back(
                Shapes::AddVertex(dome, {round.x, std::sin(Radians(elevation)), round.y}, Axis::Up));
            dome.vertices.back().color = ToPixel(Lerp(_horizon, _zenith, share).WithAlpha(1));
        }
        Shapes::Stitch(dome, above, ring);
        above = std::move(ring);
    }
    _mesh = std::make_shared<Mesh>(std::move(dome));
    return *_mesh;
}

}  // namespace Engine
