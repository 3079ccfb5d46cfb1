/*
 * Makes devils mock people who are sick or sad. The joke works from both sides: a new devil looks
 * for victims, and a new victim looks for a devil, so the arrows may come in either order. Both
 * paths end in `laughtAt`, which changes the devil and leaves the victim alone.
 */
#include "game/missions/LaughtAtBehaviour.h"

#include "engine/core/Log.h"
#include "game/people/Acts.h"
#include "game/people/Fx.h"

namespace Orvane {

void LaughtAtBehaviour::OnStart() {
    BaseBehaviour::OnStart();
    for (People* person : Everybody()) {
        ReplaceWithAction(*person, ArrowType::Devil, [person] { DevilSpecial(*person); });
        ReplaceWithAction(*person, ArrowType::Vomit, [person] { VomitSpecial(*person); });
        ReplaceWithAction(*person, ArrowType::Sad, [person] { SadSpecial(*person); });
    }
}

void LaughtAtBehaviour::DevilSpecial(People& people) {
    people.SetHorns(true);
    people.InvokeResetState(People::FeelingSeconds);
    // Each misery is searched for separately, so one devil can laugh at two victims in a row; with
    // both about, he ends up facing the sad one, who comes last.
    for (const ArrowType misery : {ArrowType::Vomit, ArrowType::Sad}) {
        if (const People* victim = people.SearchPeopleByState(misery).foundPerson) laughtAt(people, *victim);
    }
}

void LaughtAtBehaviour::VomitSpecial(People& people) {
    people.fx = Fx::OnFace(people, "Vomit");
    people.InvokeResetState(People::FeelingSeconds);
    AttractDevil(people);
}

// On top of the ordinary reaction: the tears are doubled, and so is the pair's meeting.
void LaughtAtBehaviour::SadSpecial(People& people) {
    people.Sad();
    people.fx = Fx::OnFace(people, "CryFx");
    people.InvokeResetState(People::FeelingSeconds);
    Log::Info("Laught At Action");
    AttractDevil(people);

    People* partner = Acts::PairUp(people, ArrowType::Sad);
    // Without another sad person to pair with, the tears and the reset above are the whole
    // reaction.
    if (!partner) return;
    partner->InvokeResetState(People::FeelingSeconds);
    Acts::Meet(people, nullptr,
               [&people](People& mourner, Vec3 middle) { Acts::KneelInTheRain(people, mourner, middle); });
}

void LaughtAtBehaviour::AttractDevil(People& victim) {
    if (People* devil = victim.SearchPeopleByState(ArrowType::Devil).foundPerson) laughtAt(*devil, victim);
}

void LaughtAtBehaviour::laughtAt(People& people, const People& target) {
    people.FaceTarget(target.Position());
    people.ResetAnimator();
    people.PeopleAnimation->PlayPointing();
    Fx::Replace(people.fx, Fx::OnHead(people, "Haha"));
}

}  // namespace Orvane
