#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "game/core/MissionScriptable.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// The referee of a level, and the panel that shows its current mission. It matches every hit against that
/// mission, moves on to the next and schedules the win.
class MissionManager : public OVBehaviour {
public:
    /// Each side image sits under a slot object, which is what is shown or hidden.
    Ref<Image> LeftIcon;
    Ref<Image> MiddleIcon;
    Ref<Image> RightIcon;
    Ref<SceneObject> _checkLeft;
    Ref<SceneObject> _checkRight;

    std::vector<SpritePtr> AllPeopleIcons;               ///< By `PeopleID`.
    std::vector<SpritePtr> AllTutoMissionIcons;          ///< By `ArrowType`.
    std::vector<SpritePtr> AllTutoMissionDuoIcons;       ///< By `ArrowType`.
    std::vector<SpritePtr> AllSpecialMissionIcons;       ///< By `MissionSpecialType`.
    std::vector<SpritePtr> AllSpecialRifleMissionIcons;  ///< By `MissionRifleSpecialType`.
    SpritePtr rifleAllPeopleIcon;

    /// Raised with the mission's index whenever the last mission of a rifle level is met.
    Event<int> onEndMissionEffects;

    /// `firstID` was hit with `arrowType` and has `secondID` as its partner.
    void CheckMission(PeopleID firstID, PeopleID secondID, ArrowType arrowType);

    /// Shows or hides the mark "Left" or "Right".
    void Checking(std::string_view check, bool enable);

    /// The win has been scheduled.
    bool IsAlreadyWon() const { return _alreadyWin; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    virtual void InvokeWin(float time);

private:
    bool MatchTuto(PeopleID firstID, PeopleID secondID, ArrowType arrowType);
    static bool MatchRifle(ArrowType type);
    bool MatchSpecial(PeopleID firstID, PeopleID secondID, ArrowType arrowType);
    bool MatchBreakUp();
    bool MatchEnterMission(PeopleID firstID);
    bool MatchLaughtAt();
    bool MatchGiftMission() { return MatchErrand(ArrowType::Sad); }
    bool MatchMedicineMission() { return MatchErrand(ArrowType::Vomit); }
    bool MatchErrand(ArrowType need);
    bool MatchHeadacheMission();
    bool ZombieApocalypse();
    bool MatchMarriageMission();
    bool zombiePharmacie();
    bool loveEternal();

    /// Ticks the marks if the mission is met, and passes the verdict on.
    bool TickIf(bool met, std::initializer_list<std::string_view> marks);

    void NextMission();
    static void Win();

    void ResetMission();
    void SetMission(const MissionScriptable& mission);
    void UpdateMission(const MissionPtr& mission);

    Vec3 _basePos = Origin;  ///< The panel's resting place, in anchored canvas units.
    bool _alreadyWin = false;
};

}  // namespace Orvane
