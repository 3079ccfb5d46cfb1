#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A renderer with a life of its own, stepped in game time once the poses of a frame are final.
class SimulatedRenderer : public Renderer {
protected:
    // An override calls these.
    void OnEnable() override;
    void OnDisable() override;

    /// Runs whether or not the frame is drawn, and leaves the scene as it is.
    virtual void Simulate(float seconds) = 0;

private:
    class Stepper;
};

}  // namespace Engine
