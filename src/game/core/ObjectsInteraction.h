#pragma once

#include "engine/animation/Animator.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// Marks the prop that a scenario acts on: the police station's door, the wedding ring.
class ObjectsInteraction : public OVBehaviour {
public:
    Ref<Animator> animator;
};

}  // namespace Orvane
