#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/Map.h"
#include "game/people/People.h"

namespace Orvane {

/// Base of the scenarios. One sits on a special level and, at its start, rewires how people react to some
/// feelings. It lives as long as they do, so its callbacks hold them by reference.
/// Whether the mission is met is for the mission manager to say.
class BaseBehaviour : public OVBehaviour {
public:
    Ref<Map> currentMap;
    std::shared_ptr<const MissionScriptableSpecial> missionScriptableSpecial;

    /// The mission's two people, found at start.
    Ref<People> firstTarget;
    Ref<People> secondTarget;

protected:
    void OnStart() override;

    /// Takes out the person's own reaction; the animation and the voice stay.
    static void RemoveFeelingAction(People& people, ArrowType arrowType);
    static void AddFeelingAction(People& people, ArrowType arrowType, Action newAction);
    static void AddFeelingReaction(People& people, ArrowType arrowType, Action newConsequence);
    static void RemoveAllListeners(People& people, ArrowType arrowType);

    /// A removal followed by an addition.
    static void ReplaceWithAction(People& people, ArrowType arrowType, Action newAction);
    static void ReplaceWithReaction(People& people, ArrowType arrowType, Action newConsequence);

    std::vector<People*> Everybody() const;

    /// Everybody but the mission's two people.
    std::vector<People*> GetOthers() const;

    static std::string Describe(const People& people);
};

}  // namespace Orvane
