#pragma once

#include <string>
#include <vector>

#include "game/core/ArrowScriptable.h"
#include "game/core/DecorID.h"
#include "game/core/MissionScriptable.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

class People;
class Weapon;

/// A level. The live one is a copy of a template that lasts from one `Home` to the next.
class Map : public OVBehaviour {
public:
    enum class Type { Default, Rifle, Sniper };

    static constexpr Vec3 StageCenter{0, 0, 15};

    std::vector<MissionPtr> missionList;    ///< In play order; at least one.
    std::vector<ArrowPtr> arrowsEssential;  ///< What the aid markers point at.
    DecorID decorID = DecorID::Beach;
    Type type = Type::Default;
    std::string helpIndice;  ///< Translation key of the help text; empty for none.
    bool isSpecialMap = false;
    bool isSpecialRiftMap = false;  ///< A rifle level.
    bool isSpecialSniperMap = false;
    int arrowCount = 0;  ///< The bow's shots until the level is lost; 0 for no limit.

    /// The mission manager advances these two together.
    MissionPtr CurrentMission;
    int ActualMission = 0;

    std::vector<Ref<People>> peoples;        ///< Collected at start.
    std::vector<Vec3> onSpawnDestionations;  ///< Roam points handed out so far, spread along z.

    /// One point for each person, on a circle round the stage's centre.
    const std::vector<Vec3>& GetClockPoints();

    bool ContainIDCurrentMission(PeopleID id) const { return CurrentMission->Names(id); }

    /// The first of `peoples` with that identity, or null.
    People* FindPerson(PeopleID id) const;

    /// What this level is played with when no bonus interferes.
    Weapon& OwnWeapon() const;

    int ArrowsLeft() const { return arrowCount - _arrowsShot; }
    bool IsOutOfArrows() const { return arrowCount > 0 && ArrowsLeft() <= 0; }

    /// Counts a shot of the bow; the last one schedules the loss.
    void SpendArrow();
    void RefillArrows();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void LoadSpecialBehaviour();
    bool ContainIDAllMission(PeopleID id) const;
    void RemovePeople();
    void InvokeLose(float time);
    void Lose();

    std::vector<Vec3> clockPositions;
    int _arrowsShot = 0;
};

}  // namespace Orvane
