#pragma once

#include "engine/ui/Button.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// The two ways out of the skin shop.
class MenuSkinContent : public OVBehaviour {
public:
    Ref<Button> bBack;
    Ref<Button> bBack2;
    Ref<SceneObject> _parentGO;  ///< The shop's panel.

protected:
    void OnStart() override;

private:
    void Close();
};

}  // namespace Orvane
