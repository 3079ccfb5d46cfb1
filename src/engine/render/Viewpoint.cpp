/*
 * Builds the matrix that turns world positions into clip space.
 */
#include "engine/render/Viewpoint.h"

namespace Engine {

Mat4 Viewpoint::WorldToClip() const {
    const Quat back = glm::conjugate(rotation);
    const float range = farClip - nearClip;
    // Given by columns. With clips at 1 and 3, z = 1 gives -1 and z = 3 gives 3, thus -w and w.
    const Mat4 lens{Vec4(1 / spread.x, 0, 0, 0), Vec4(0, 1 / spread.y, 0, 0),
                    Vec4(0, 0, (farClip + nearClip) / range, 1),
                    Vec4(0, 0, -2 * farClip * nearClip / range, 0)};
    return lens * Compose(back * -position, back, UnitScale);
}

}  // namespace Engine
