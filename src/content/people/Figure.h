#pragma once

#include "content/people/Face.h"
#include "content/people/parts/Part.h"
#include "game/core/SkinScriptable.h"
#include "game/people/AppearanceArmature.h"

namespace Content::Figures {

/// A rig with a face, while it is being built: what a person's model, a portrait and the giant start from.
class Figure {
public:
    Figure(Engine::SceneObject& model, Engine::Color skin, Orvane::Gender gender);

    Engine::SceneObject& operator[](Joint joint) const { return (*_rig)[joint]; }

    /// A new object that shows the part while it is active. `part` must outlive the run.
    Engine::SceneObject& Wear(const Part& part) const;

    /// Gives the model its animator and armature, and binds the clips' events.
    Orvane::AppearanceArmature& Animate(Engine::AnimatorControllerPtr controller) const;

private:
    Engine::SceneObject& _model;
    Engine::Color _skin;
    RigPtr _rig;
    Face& _face;
    Engine::SceneObject& _parts;
};

/// The skin colour that goes with a look's face.
Engine::Color ComplexionOf(const Orvane::SkinScriptable& look);

}  // namespace Content::Figures
