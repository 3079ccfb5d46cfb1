#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// One entry of the skin shop.
class ButtonSkin : public OVBehaviour {
public:
    Ref<Button> button;
    Ref<Button> bPlay;  ///< A decoration that pulses for ever.
    Ref<SceneObject> lockGO;
    std::string label;  ///< Part of the skin's stored key.
    Ref<SceneObject> equiped;

    /// A price in gold, which the shop does not ask.
    int gold = 0;
    Ref<Button> goldButton;
    Ref<Text> _goldText;

    void Unlock() { lockGO->SetActive(false); }
    void Lock() { lockGO->SetActive(true); }
    void Equip() { equiped->SetActive(true); }
    void Dequip() { equiped->SetActive(false); }

protected:
    void OnCreate() override;
};

}  // namespace Orvane
