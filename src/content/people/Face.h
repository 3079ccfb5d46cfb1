#pragma once

#include "content/people/Expression.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace Content::Figures {

/// The bare head of a figure and the expression on it.
class Face : public Engine::Component {
public:
    /// Builds both on the head joint, at rest.
    static Face& AddTo(Engine::SceneObject& head, Engine::Color skin, bool hasLashes);

    /// From now on the animator's clips choose the expression.
    void Follow(Engine::Animator& animator);

    void Show(const Expression& expression);

private:
    Engine::Ref<Engine::MeshRenderer> _head;
    Engine::Ref<Engine::MeshRenderer> _features;
    std::shared_ptr<const std::vector<Engine::MeshPtr>> _drawings;  ///< In the order of `Expressions`.
    Engine::Color _skin;
};

}  // namespace Content::Figures
