#pragma once

#include <vector>

#include "game/core/DecorID.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// Shows one of the scene's decors at a time.
class DecorManager : public OVBehaviour {
public:
    std::vector<Ref<SceneObject>> decors;  ///< By `DecorID`.

    void ChangeDecor(DecorID index);

private:
    Ref<SceneObject> _currentDecor;
};

}  // namespace Orvane
