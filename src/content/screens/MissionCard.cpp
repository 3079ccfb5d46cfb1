#include "content/screens/MissionIcons.h"
#include "content/screens/ScreenBuilders.h"
#include "content/screens/Widgets.h"
#include "content/ui/Follower.h"
#include "game/missions/MissionManager.h"

namespace Content::Screens {

using namespace Engine;
using namespace Orvane;
using namespace Ui;

namespace {

/// From the middle icon to a side slot.
constexpr float SlotPitch = 266;
constexpr float SlotSide = 236;

/// With the middle icon alone.
constexpr Vec2 CardSize{330, 350};

Image& AddSlot(SceneObject& row, const char* name, float side) {
    const Box box = At(Anchor::Center, {side * SlotPitch, 0}, SlotSide);
    SceneObject& slot = AddImage(row, name, box, Art("PortraitFrame")).Object();
    return AddPicture(slot, "Portrait", Inset(7, 9, 7, 5), nullptr);
}

SceneObject& AddCheckMark(SceneObject& row, const char* name, float side) {
    const Box box = At(Anchor::Center, {side * SlotPitch + 66, -84}, 140);
    SceneObject& mark = AddImage(row, name, box, DiscSprite(Tones::Green)).Object();
    AddPicture(mark, "Tick", At(Anchor::Center, {0, 6}, 92), Icon("Check"));
    mark.SetActive(false);
    return mark;
}

/// The card wraps the slots that are shown, and stays in the middle of the screen.
void FitToSlots(const MissionManager& panel, RectTransform& card, SceneObject& row) {
    const float left = panel.LeftIcon->Object().Parent()->IsActive() ? SlotPitch : 0;
    const float right = panel.RightIcon->Object().Parent()->IsActive() ? SlotPitch : 0;
    card.sizeDelta.x = CardSize.x + left + right;
    row.SetLocalPosition({(left - right) / 2, row.LocalPosition().y, 0});
}

}  // namespace

MissionManager& AddMissionPanel(SceneObject& screen, const Looks& looks) {
    // Its lower edge is nearer to the top of the screen than the slide is long.
    RectTransform& card = AddImage(screen, "MissionPanel", At(Anchor::Top, {0, -290}, CardSize), CardSprite())
                              .Object()
                              .Get<RectTransform>();
    auto& panel = card.Object().Add<MissionManager>();
    SceneObject& row = AddRect(card.Object(), "Row", At(Anchor::Center, {0, 22}, 0));
    panel.LeftIcon = AddSlot(row, "LeftSlot", -1);
    panel.RightIcon = AddSlot(row, "RightSlot", 1);
    panel.MiddleIcon = AddPicture(row, "Middle", At(Anchor::Center, {0, 0}, 276), nullptr);
    panel._checkLeft = AddCheckMark(row, "LeftCheck", -1);
    panel._checkRight = AddCheckMark(row, "RightCheck", 1);
    SetMissionIcons(panel, looks);
    row.Add<Follower>([&] { FitToSlots(panel, card, row); });
    return panel;
}

}  // namespace Content::Screens
