#pragma once

#include <vector>

#include "game/core/OVBehaviour.h"
#include "game/people/Gender.h"

namespace Orvane {

/// The interchangeable pieces of one model. A look names them by their index in these lists.
class AppearanceSkin : public OVBehaviour {
public:
    using Pieces = std::vector<Ref<SceneObject>>;

    struct SkinComponents {
        Pieces faces;
        Pieces body;
        Pieces hair;
        Pieces props;
    };

    Gender gender = Gender::Boy;
    SkinComponents skinComponents;

    /// Hides the model and every piece.
    void ResetSkin();

    /// For authoring: dress the model at random, or put its pieces in order and name them.
    void GenerateRandomSkin() { GenerateRandomWithProps(false); }
    void GenerateRandomWithProps(bool hasProps);
    void Setup();
};

}  // namespace Orvane
