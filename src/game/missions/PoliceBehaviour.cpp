/*
 * Turns a fight into a way past the officer, who is `firstTarget`. Two angry people meet and
 * fight; the others run for the door while the officer is drawn to the fight, and on arrival he
 * makes both fighters cry. Love among the others plays as a kiss and leaves the door alone.
 */
#include "game/missions/PoliceBehaviour.h"

#include "engine/core/World.h"
#include "game/people/Acts.h"
#include "game/people/Fx.h"

namespace Orvane {

void PoliceBehaviour::OnStart() {
    BaseBehaviour::OnStart();
    _doorAnimator = World::Current().Find<ObjectsInteraction>();
    // The special actions are wired up after this test, so they can count on an officer having
    // been found at the start.
    if (!firstTarget) return;
    RemoveFeelingAction(*firstTarget, ArrowType::Love);
    RemoveFeelingAction(*firstTarget, ArrowType::Angry);
    firstTarget->PeopleAnimation->PlayNo();
    for (People* person : GetOthers()) {
        ReplaceWithAction(*person, ArrowType::Angry, [this, person] { AngrySpecial(*person); });
        ReplaceWithAction(*person, ArrowType::Love, [this, person] { LoveSpecial(*person); });
        person->PeopleAnimation->PlayCheer();
    }
}

void PoliceBehaviour::AngrySpecial(People& thisPeople) {
    thisPeople.fx = Fx::OnHead(thisPeople, "Fire", Fx::Skyward);
    if (!Acts::PairUp(thisPeople, ArrowType::Angry, firstTarget.Get())) {
        thisPeople.InvokeResetState(People::FeelingSeconds);
        return;
    }
    const auto fight = [this, &thisPeople](People& rival, Vec3) {
        Acts::Fight(thisPeople, rival, thisPeople.Position());
        rival.InvokeResetState(People::FeelingSeconds);
        // The order matters if `Everybody` includes the officer: he is then sent to the door with
        // the rest, and `StopFight` must come after to give him his own destination.
        RushTheDoor(thisPeople, rival);
        StopFight(thisPeople, rival);
    };
    // A fighter whose rival was called away during the walk calms down all the same.
    Acts::Meet(thisPeople, nullptr, fight,
               [&thisPeople] { thisPeople.InvokeResetState(People::FeelingSeconds); });
}

void PoliceBehaviour::RushTheDoor(const People& people1, const People& people2) {
    if (!_doorAnimator) return;
    for (People* person : Everybody()) {
        if (person != &people1 && person != &people2)
            person->MoveTo(_doorAnimator->Position(), nullptr, true);
    }
}

void PoliceBehaviour::StopFight(People& people1, People& people2) {
    firstTarget->Default();
    if (_doorAnimator) _doorAnimator->animator->SetTrigger("Open");
    // The midpoint is worked out when the walk begins; with the fighters at x = 2 and x = 6 he
    // heads for x = 4.
    firstTarget->MoveTo(Midpoint(people1.Position(), people2.Position()), [this, &people1, &people2] {
        SetPeopleCry(people1);
        SetPeopleCry(people2);
        firstTarget->PeopleAnimation->PlayNo();
    });
}

void PoliceBehaviour::SetPeopleCry(People& target) {
    target.Default();
    target.ResetAnimator();
    target.FaceTarget(firstTarget->Position());
    target.SetState(ArrowType::Sad);
}

void PoliceBehaviour::LoveSpecial(People& thisPeople) {
    thisPeople.fx = Fx::OnHead(thisPeople, "Heart");
    People* partner = Acts::PairUp(thisPeople, ArrowType::Love, firstTarget.Get());
    // Scheduled before the partner test, so a person who finds nobody to kiss calms down too.
    thisPeople.InvokeResetState(People::FeelingSeconds);
    if (!partner) return;
    partner->InvokeResetState(People::FeelingSeconds);
    const auto kiss = [&thisPeople](People& lover, Vec3 middle) { Acts::Kiss(thisPeople, lover, middle); };
    Acts::MeetToKiss(thisPeople, &People::Cute, kiss, People::FarRadius);
}

}  // namespace Orvane
