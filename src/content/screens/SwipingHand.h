#pragma once

#include "content/ui/Layout.h"
#include "engine/ui/Image.h"

namespace Content::Screens {

/// Shows a sideways drag over and over: a finger comes down, slides from end to end of a track, and lifts.
class SwipingHand : public Engine::Component {
public:
    /// The finger slides along the middle of the box, whose width is fixed: `direction` 1 to the right, -1 to
    /// the left.
    static SwipingHand& AddTo(Engine::SceneObject& parent, const Ui::Box& track, float direction);

    /// Whether the finger has left the screen at the end of its slide.
    bool HasLetGo() const;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    /// How far the present showing is through the stretch between two of its moments, from 0 to 1.
    float Through(float from, float to) const;

    Engine::Ref<Engine::SceneObject> _fingertip;
    Engine::Ref<Engine::Image> _hand;
    Engine::Ref<Engine::Image> _touch;
    Engine::Ref<Engine::Image> _streak;
    float _endX = 0;
    float _seconds = 0;
};

}  // namespace Content::Screens
