#pragma once

#include <vector>

namespace Engine {

/// How much of each pixel a shape covers, from 0 to 1. Rows run from the top.
class Coverage {
public:
    Coverage(int width, int height)
        : _width(width), _height(height), _values(static_cast<std::size_t>(width) * height) {}

    /// 0 outside.
    float At(int x, int row) const { return Holds(x, row) ? _values[Index(x, row)] : 0; }

    /// Ignored outside.
    void Add(int x, int row, float amount);

    /// The shape with a round, smooth margin of `radius` pixels.
    Coverage Grown(float radius) const;

private:
    bool Holds(int x, int row) const { return x >= 0 && x < _width && row >= 0 && row < _height; }
    std::size_t Index(int x, int row) const { return static_cast<std::size_t>(row) * _width + x; }
    bool IsOnEdge(int x, int row) const;

    int _width;
    int _height;
    std::vector<float> _values;
};

}  // namespace Engine
