#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/RandomSource.h"

namespace Content::Screens {

/// Paper in the feelings' colours, fired from both sides each time the screen is shown.
class Confetti : public Engine::Component {
public:
    static void AddTo(Engine::SceneObject& screen);

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    struct Scrap {
        Engine::Ref<Engine::SceneObject> object;
        Engine::Vec3 velocity{0};
        float tumble = 0;  ///< Radians a second.
    };

    std::vector<Scrap> _scraps;
    float _age = 0;
    Engine::RandomSource _random;
};

}  // namespace Content::Screens
