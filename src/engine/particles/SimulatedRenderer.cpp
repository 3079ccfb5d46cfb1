/*
 * Steps the enabled renderers from a system of the current world, once per presentation phase.
 * Enabling adds a renderer to its list and disabling erases it.
 */
#include "engine/particles/SimulatedRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

class SimulatedRenderer::Stepper final : public System {
public:
    std::vector<SimulatedRenderer*> renderers;

    void Run(Phase phase) override {
        if (phase != Phase::Presentation) return;
        // `Simulate` must not enable or disable such renderers, as that changes the list underway.
        for (SimulatedRenderer* renderer : renderers) renderer->Simulate(Time::Delta());
    }
};

void SimulatedRenderer::OnEnable() {
    Renderer::OnEnable();
    World::Current().Use<Stepper>().renderers.push_back(this);
}

void SimulatedRenderer::OnDisable() {
    std::erase(World::Current().Use<Stepper>().renderers, this);
    Renderer::OnDisable();
}

}  // namespace Engine
