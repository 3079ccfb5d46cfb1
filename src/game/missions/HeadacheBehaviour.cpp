/*
 * Stages a face-off in place of the usual Devil and Angel actions. Both specials end in
 * `Confront`, which looks for somebody in the opposite state, so the two arrows may come in either
 * order.
 */
#include "game/missions/HeadacheBehaviour.h"

#include "game/people/Acts.h"

namespace Orvane {

void HeadacheBehaviour::OnStart() {
    BaseBehaviour::OnStart();
    for (People* person : Everybody()) {
        person->StopMove();
        person->ResetAnimator();
        ReplaceWithAction(*person, ArrowType::Devil, [this, person] { DevilSpecial(*person); });
        ReplaceWithAction(*person, ArrowType::Angel, [this, person] { AngelSpecial(*person); });
    }
}

void HeadacheBehaviour::DevilSpecial(People& person) {
    person.SetHorns(true);
    Confront(person, ArrowType::Angel);
}

void HeadacheBehaviour::AngelSpecial(People& person) {
    Acts::ShowAsAngel(person);
    Confront(person, ArrowType::Devil);
}

void HeadacheBehaviour::Confront(People& person, ArrowType opposite) {
    person.InvokeResetState(People::FeelingSeconds);
    People* opponent = person.SearchPeopleByState(opposite).foundPerson;
    // The first of the pair to be hit finds no opponent and just waits for its reset; the second
    // hit brings the face-off.
    if (!opponent) return;
    Acts::FaceEachOther(person, *opponent);
    if (firstTarget) firstTarget->PeopleAnimation->PlayDisbelief();
}

}  // namespace Orvane
