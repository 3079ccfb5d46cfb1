#pragma once

#include "engine/render/Renderer.h"
#include "game/core/OVBehaviour.h"
#include "game/core/SkinScriptable.h"
#include "game/people/AppearanceArmature.h"
#include "game/people/AppearanceSkin.h"

namespace Orvane {

/// Dresses a person in a look, once, at its creation.
class PeopleAppearance : public OVBehaviour {
public:
    SkinPtr skinScriptable;
    Ref<SceneObject> placeholder;  ///< Shown only while no look is applied.
    Ref<SceneObject> boy;
    Ref<SceneObject> girl;
    Ref<SceneObject> ActiveModel;

    /// Activates the model of the look's gender, with every piece hidden.
    void SetAppearance();

    /// Shows the pieces that the look names; an index beyond its list is skipped with a warning.
    void ActivateSkin();

    void LoadSkin();
    void HideSkin();

    SceneObject* GetHead() const { return _appearanceArmature->head.Get(); }
    SceneObject* GetHand() const { return _appearanceArmature->hand.Get(); }

    /// The renderer of the body in use, or null.
    Renderer* GetActiveSkinMesh() const;

private:
    void ShowPiece(const AppearanceSkin::Pieces& pieces, int index, const char* kind) const;

    Ref<AppearanceSkin> _appearanceSkin;
    Ref<AppearanceArmature> _appearanceArmature;
};

}  // namespace Orvane
