#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/System.h"

namespace Engine {

/// Advances the active animators once a frame, in the order they woke.
class AnimatorSystem final : public System {
public:
    void Add(Animator& animator) { _animators.emplace_back(animator); }

    void Run(Phase phase) override;

private:
    std::vector<Ref<Animator>> _animators;
};

}  // namespace Engine
