/*
 * Brings the sick and the angels together: a Vomit arrow calls for an angel, an Angel arrow sends
 * one out to somebody sick, so either may come first.
 */
#include "game/missions/MedicineBehaviour.h"

#include "game/people/Acts.h"
#include "game/people/Fx.h"

namespace Orvane {

void MedicineBehaviour::OnStart() {
    BaseBehaviour::OnStart();
    for (People* person : Everybody()) {
        ReplaceWithAction(*person, ArrowType::Angel, [this, person] { AngelSpecial(*person); });
        ReplaceWithAction(*person, ArrowType::Vomit, [this, person] { VomitSpecial(*person); });
    }
}

void MedicineBehaviour::AngelSpecial(People& person) {
    Acts::ShowAsAngel(person);
    SetOut(person, ArrowType::Vomit);
}

void MedicineBehaviour::VomitSpecial(People& people) {
    people.fx = Fx::OnFace(people, "Vomit");
    CallForAngel(people);
    // A second sick person, if one can be paired, is met as well; this does not depend on an angel
    // being found.
    if (People* other = Acts::PairUp(people, ArrowType::Vomit)) Acts::MeetAndVomit(people, *other);
}

}  // namespace Orvane
