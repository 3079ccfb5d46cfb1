#include "engine/animation/AnimatorSystem.h"

#include "engine/core/Time.h"

namespace Engine {

void AnimatorSystem::Run(Phase phase) {
    if (phase != Phase::Animators) return;

    std::erase_if(_animators, [](const Ref<Animator>& animator) { return !animator; });
    // By index, because a clip's event may wake another animator.
    for (std::size_t i = 0; i < _animators.size(); ++i) {
        Animator& animator = *_animators[i];
        if (animator.IsActiveAndEnabled()) animator.Advance(Time::Delta());
    }
}

}  // namespace Engine
