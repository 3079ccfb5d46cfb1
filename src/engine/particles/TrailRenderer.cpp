#include "engine/particles/TrailRenderer.h"

#include "engine/math/Scalar.h"

namespace Engine {
namespace {

/// Points are kept at even times, so that their number does not depend on the frame rate.
constexpr int Segments = 24;

}  // namespace

TrailRenderer::TrailRenderer(RibbonStyle style) : RibbonStyle(std::move(style)) {
    material = UnlitMaterial();
    _points.reserve(Segments + 3);
    _ages.reserve(Segments + 3);
}

void TrailRenderer::Submit(DrawQueue& queue) const {
    DrawRibbon(queue, _points, *this);
}

void TrailRenderer::OnDisable() {
    _points.clear();
    _ages.clear();
    SimulatedRenderer::OnDisable();
}

void TrailRenderer::Simulate(float elapsed) {
    for (float& age : _ages) age += elapsed;

    // The first point follows the object, and is left behind once it is far enough ahead of the second.
    if (_ages.size() < 2 || _ages[1] - _ages[0] >= seconds / Segments) {
        _points.emplace(_points.begin());
        _ages.emplace(_ages.begin());
    }
    _points.front() = Position();
    _ages.front() = 0;

    while (_ages.size() > 1 && _ages[_ages.size() - 2] >= seconds) {
        _points.pop_back();
        _ages.pop_back();
    }
    // The last point slides along its segment, so that the tail shortens smoothly.
    const std::size_t last = _ages.size() - 1;
    if (last > 0 && _ages[last] > seconds) {
        const float kept = (seconds - _ages[last - 1]) / (_ages[last] - _ages[last - 1]);
        _points[last] = Lerp(_points[last - 1], _points[last], kept);
        _ages[last] = seconds;
    }
}

}  // namespace Engine
