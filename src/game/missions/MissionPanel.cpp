/*
 * Swaps and animates the mission panel. On a change, `UpdateMission` clears the icons and ticks,
 * moves the panel 500 units along y and, once there, has `SetMission` fill it in and slide it back
 * to `_basePos`. `OnEnable` takes the shorter way, without sliding out first.
 */
#include "engine/tween/Tweens.h"
#include "game/core/Sounds.h"
#include "game/missions/MissionManager.h"

namespace Orvane {
namespace {

constexpr float SlideDistance = 500;
constexpr float SlideSeconds = 0.5f;
constexpr float TickVolume = 0.5f;
constexpr float TickScale = 1.2f;
constexpr float TickSeconds = 0.25f;

void ShowSlot(const Image& icon, bool shown) {
    icon.Object().Parent()->SetActive(shown);
}

template <class Index>
const SpritePtr& At(const std::vector<SpritePtr>& sprites, Index index) {
    // `at` throws if a sprite list is too short for the enum value.
    return sprites.at(static_cast<std::size_t>(index));
}

}  // namespace

void MissionManager::ResetMission() {
    LeftIcon->sprite = MiddleIcon->sprite = RightIcon->sprite = nullptr;
    Checking("Left", false);
    Checking("Right", false);
    ShowSlot(*LeftIcon, true);
}

void MissionManager::SetMission(const MissionScriptable& mission) {
    if (mission.isSpecialRifle) {
        MiddleIcon->sprite = At(AllSpecialRifleMissionIcons, mission.specialRifleType);
        LeftIcon->sprite = RightIcon->sprite = rifleAllPeopleIcon;
        ShowSlot(*LeftIcon, true);
        ShowSlot(*RightIcon, true);
    } else {
        const bool distinct = mission.IDFirst != mission.IDSecond;
        const bool namesPair = mission.IDSecond != PeopleID::Default;
        // A mission for one named person shows the left slot and hides the right; two equal ids
        // hide both.
        ShowSlot(*LeftIcon, distinct && mission.IDFirst != PeopleID::Default);
        ShowSlot(*RightIcon, distinct && namesPair);
        LeftIcon->sprite = At(AllPeopleIcons, mission.IDFirst);
        RightIcon->sprite = At(AllPeopleIcons, mission.IDSecond);
        MiddleIcon->sprite = mission.isSpecial ? At(AllSpecialMissionIcons, mission.specialType)
                                               : At(namesPair ? AllTutoMissionDuoIcons : AllTutoMissionIcons,
                                                    mission.tutoType);
    }
    Tweens::LocalMoveY(Object(), _basePos.y, SlideSeconds);
}

void MissionManager::UpdateMission(const MissionPtr& mission) {
    ResetMission();
    Tweens::Complete(Object());
    // The callback holds its own copy of the pointer, which fixes the mission to be shown even if
    // the map's `CurrentMission` changes during the half second.
    Tweens::LocalMoveY(Object(), Object().LocalPosition().y + SlideDistance, SlideSeconds)
        .OnComplete([this, mission] { SetMission(*mission); });
}

void MissionManager::Checking(std::string_view check, bool enable) {
    if (check != "Left" && check != "Right") return;
    SceneObject& mark = check == "Left" ? *_checkLeft : *_checkRight;
    if (enable) {
        Sounds::Play("Good", {.volume = TickVolume, .key = Sounds::KeyOf(*this)});
        // A pulse still running would leave a scale somewhere between 1 and 1.2 to start from, so
        // it is killed and the scale put back first.
        Tweens::Kill(mark);
        mark.SetLocalScale(1);
        Tweens::Scale(mark, TickScale, TickSeconds).Loops(2, Loop::Yoyo);
    }
    mark.SetActive(enable);
}

}  // namespace Orvane
