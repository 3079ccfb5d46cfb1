#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/AMenu.h"

namespace Orvane {

class ButtonAction;
class InfiniteScroll;
class MissionManager;

/// The in-game screen: the crosshair, the ammunition bar, the mission panel and the rewarded helps.
class MenuGame : public AMenu {
public:
    float speedScroll = 0;
    Ref<Button> bBack;
    std::vector<Ref<ButtonAction>> bActions;  ///< Collected at creation; button k loads catalogue entry k.
    Ref<Button> bHelpReward;
    Ref<Button> bAidReward;
    Ref<Button> bSkip;
    Ref<SceneObject> help;  ///< Its first text shows the level's help.
    Ref<Button> helpBack;
    Ref<Button> bSniper;
    Ref<InfiniteScroll> scrollingActionView;
    Ref<MissionManager> missionManager;
    Ref<SceneObject> iTarget;  ///< The crosshair; the firearms shoot through it.
    Ref<Text> tMunition;       ///< The arrows left. Its parent is shown only while they are counted.

    void Display() override;

    /// Sets the bar up from the catalogue and puts its buttons back in order.
    void UpdateButtons();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void SetUpButtonsAction();
    void SortHierarchy();
    void ShuffleHierarchy();
    void ChooseAmmunition(int index);

    void Aid(bool isActive);
    void GrantAid();
    void GrantHelp();
    void ShowHelp(bool shown);
};

}  // namespace Orvane
