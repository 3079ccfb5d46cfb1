#pragma once

#include <array>

#include "engine/core/SceneObject.h"

namespace Content::Weapons {

/// Bends a bow's limbs and keeps its string taut, wherever the animation pulls the nock.
class BowFlex : public Engine::Component {
public:
    struct Half {
        Engine::Ref<Engine::SceneObject> limb;  ///< Turns about its own x axis.
        Engine::Ref<Engine::SceneObject> tip;
        Engine::Ref<Engine::SceneObject> string;  ///< Modelled from its origin to z = 1.
    };

    Engine::Ref<Engine::SceneObject> nock;
    float restingDepth = 0;  ///< The nock's local z while the limbs are as modelled.
    std::array<Half, 2> halves;

    void Follow() const;

protected:
    void OnLateUpdate() override { Follow(); }
};

}  // namespace Content::Weapons
