#pragma once

#include <vector>

#include "engine/particles/LineRenderer.h"
#include "game/core/OVSingleton.h"

namespace Orvane {

/// Draws the arc of a shot, given in the camera's frame.
class TrajectoryPreview : public OVSingleton<TrajectoryPreview> {
public:
    static constexpr int SEGMENT_COUNT = 20;

    Ref<LineRenderer> _lr;

    void HideLine();

    /// The first drops along the world's vertical and a little faster; the second along the camera's.
    void UpdateTrajectory(Vec3 force, float gravity, Vec3 startPoint);
    void UpdateTrajectoryAB(Vec3 force, float gravity, Vec3 startPoint);

protected:
    void OnStart() override { HideLine(); }

private:
    void Plot(Vec3 force, float drop, Vec3 startPoint, Vec3 up);

    std::vector<Vec3> _linePoints;
};

}  // namespace Orvane
