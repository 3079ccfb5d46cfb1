/*
 * Finds the people around a person, picks a partner by feeling and makes idle bystanders react.
 * SearchPeopleByState returns a Match that keeps all the neighbours, and foundPeople applies its
 * optional filter when called, by the states people have at that moment.
 */
#include <algorithm>

#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/core/ObjectsInteraction.h"
#include "game/people/FindTarget.h"
#include "game/people/People.h"

namespace Orvane {

std::vector<People*> People::Match::foundPeople() const {
    std::vector<People*> found = others;
    if (filter)
        std::erase_if(found, [this](const People* person) { return person->currentState != *filter; });
    return found;
}

People::Match People::SearchPeopleByState(ArrowType state, float radius, const People* exception) {
    Match match{.others = _findTarget->SearchForTarget<People>(radius)};
    std::erase_if(match.others, [&](const People* person) { return person == this || person == exception; });

    for (People* other : match.others) {
        if (other->currentState != state) continue;
        // Somebody in the current mission wins over an earlier match and ends the search. Without
        // one the first match stays and no filter is set, so the count covers all neighbours,
        // whatever their state.
        if (GAME->map->ContainIDCurrentMission(other->idPeople)) {
            match.foundPerson = other;
            match.filter = state;
            break;
        }
        if (!match.foundPerson) match.foundPerson = other;
    }
    match.numberFoundPersons = static_cast<int>(match.foundPeople().size());
    return match;
}

void People::OthersReaction(Reaction reaction, const People* exception, float radius) {
    for (People* other : _findTarget->SearchForTarget<People>(radius)) {
        if (other == this || other == exception) continue;
        if (other->currentState != ArrowType::Default || other->isSpecial) continue;
        // The bystander is reset first, so that the reaction starts from idle.
        other->Default();
        other->StopMove();
        (this->*reaction)(*other, *this);
    }
}

ObjectsInteraction* People::SearchObject() {
    return _findTarget->SearchObject<ObjectsInteraction>(NearbyRadius);
}

}  // namespace Orvane
