#pragma once

#include <array>

#include "engine/math/Matrix.h"
#include "engine/render/Bounds.h"

namespace Engine {

/// The volume that a picture shows, in the space that `toClip` starts from.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip) {
        const auto row = [&](int i) { return Vec4(toClip[0][i], toClip[1][i], toClip[2][i], toClip[3][i]); };
        _planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                   row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    }

    /// False only for a box that lies wholly outside.
    bool MayShow(const Bounds& box) const {
        const Vec4 center(box.Center(), 1);
        const Vec3 half = box.Size() / 2.0f;
        for (const Vec4& plane : _planes) {
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace Engine
