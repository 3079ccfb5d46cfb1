#pragma once

#include "engine/animation/Animator.h"
#include "game/core/OVBehaviour.h"
#include "game/people/AppearanceArmature.h"

namespace Orvane {

/// The giant of a rifle level: it rages and rests in turn and, once defeated, cries and rests.
class GiantAnim : public OVBehaviour {
public:
    Ref<Animator> animator;
    Ref<AppearanceArmature> armature;
    Ref<SceneObject> Head;  ///< Taken from the armature at start.
    Ref<SceneObject> fx;

    void defeat();

protected:
    void OnStart() override;

private:
    /// The values of the animator's "ActionIndex".
    enum class Act { Idle = 0, Crying = 2, Fire = 3 };

    void Perform(Act act);
    void loop(Act actionType);
};

}  // namespace Orvane
