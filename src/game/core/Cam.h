/*
 * Gives the other components one shared way to reach the camera.
 */
#pragma once

#include "engine/render/Camera.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

class Cam : public OVBehaviour {
public:
    Ref<Camera> ovCamera;
};

}  // namespace Orvane
