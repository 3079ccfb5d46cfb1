#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ArrowScriptable.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// The win screen's progress toward the next arrow, which it unlocks once the level has reached it.
class MenuUnlock : public OVBehaviour {
public:
    Ref<Image> unlockImageBackground;
    Ref<Image> unlockImage;  ///< Filled in proportion to the progress.
    Ref<Text> tPercent;
    Ref<Text> tGold;
    Ref<Text> tTarget;
    Ref<Button> bNext;
    Ref<SceneObject> gold;  ///< Optional; hidden at start.

    /// Shows the panel, or hides it when every arrow is unlocked.
    void Display();

protected:
    void OnStart() override;

private:
    float ProgressAt(int level) const;
    void ShowPercent();

    Tween _sUnlock;
    ArrowPtr _arrowToUnlock;
    ArrowPtr _arrowLastUnlocked;
};

}  // namespace Orvane
