#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// One button of the ammunition bar.
class ButtonAction : public OVBehaviour {
public:
    Ref<SceneObject> _lock;
    Ref<Image> Iicon;
    Ref<Image> IiconLock;
    Ref<SceneObject> aid;  ///< Marks the ammunition that the level needs.
    Ref<Button> Bbutton;

    bool IsUnlocked() const { return _isUnlocked; }
    void SetIsUnlocked(bool value) {
        _isUnlocked = value;
        Bbutton->interactable = value;
        _lock->SetActive(!value);
    }

private:
    bool _isUnlocked = false;
};

}  // namespace Orvane
