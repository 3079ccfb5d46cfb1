/*
 * Samples a parabola into twenty points and hands them to a line renderer. Each point is worked
 * out as right, up and forward amounts, then turned into the scene with the camera's axes. The two
 * update methods differ in the drop factor and the up axis they pass on.
 */
#include "game/utils/TrajectoryPreview.h"

#include "engine/core/Time.h"
#include "game/core/Cam.h"

namespace Orvane {

void TrajectoryPreview::HideLine() {
    _lr->points.clear();
}

void TrajectoryPreview::UpdateTrajectory(Vec3 force, float gravity, Vec3 startPoint) {
    Plot(force, 0.6f * gravity, startPoint, Axis::Up);
}

void TrajectoryPreview::UpdateTrajectoryAB(Vec3 force, float gravity, Vec3 startPoint) {
    Plot(force, 0.5f * gravity, startPoint, CAM->ovCamera->Object().Up());
}

void TrajectoryPreview::Plot(Vec3 force, float drop, Vec3 startPoint, Vec3 up) {
    const SceneObject& camera = CAM->ovCamera->Object();
    _linePoints.clear();
    for (int i = 0; i < SEGMENT_COUNT; ++i) {
        // Runs from 0 to 19 / 20 = 0.95, so the point at t = 1 is not part of the line.
        const float t = static_cast<float>(i) / SEGMENT_COUNT;
        const Vec3 point = startPoint + Time::FixedStep * force * t - Axis::Up * drop * t * t;
        _linePoints.push_back(point.x * camera.Right() + point.y * up + point.z * camera.Forward());
    }
    _lr->points = _linePoints;
}

}  // namespace Orvane
