/*
 * Replaces the couple's love and anger, and the outsiders' love, with versions that know who
 * belongs to whom. A feeling first looks for a partner, then the two walk together, and what
 * follows depends on whether the partner is the other member or an outsider. A kiss within the
 * couple or a fight with an outsider ends in the delayed couple reset, and a quarrel runs on
 * timers of its own. A kiss with an outsider leaves the betrayed member yelling.
 */
#include "game/missions/BreakUpBehaviour.h"

#include "engine/core/Log.h"
#include "game/core/FxDictionnary.h"
#include "game/people/Acts.h"
#include "game/people/Fx.h"

namespace Orvane {
namespace {

constexpr float YellingSeconds = 1;
constexpr float SulkingSeconds = 10;

/// The partner in the feeling; a person who finds none returns to idle in the usual time.
People* PairOrGiveUp(People& person, ArrowType feeling) {
    People* partner = Acts::PairUp(person, feeling);
    // Without this timer a person with no partner would stay in the feeling, as the callers simply
    // return.
    if (!partner) person.InvokeResetState(People::FeelingSeconds);
    return partner;
}

}  // namespace

void BreakUpBehaviour::OnStart() {
    BaseBehaviour::OnStart();
    // The callbacks below dereference both targets unchecked, so nothing is rewired unless both
    // were found.
    if (!firstTarget || !secondTarget) return;
    PoseAsCouple();
    Log::Info("first firsttarget : " + Describe(*firstTarget));
    Rewire(*firstTarget, *secondTarget);
    Rewire(*secondTarget, *firstTarget);
    for (People* outsider : GetOthers()) {
        // Only love is replaced for outsiders; their anger keeps its own action, even toward a
        // member of the couple.
        ReplaceWithAction(*outsider, ArrowType::Love, [this, outsider] { LoveNormal(*outsider); });
    }
}

void BreakUpBehaviour::Rewire(People& member, People& otherMember) {
    // Each member gets callbacks with itself first and the other second, so one method serves
    // both.
    ReplaceWithAction(member, ArrowType::Love,
                      [this, &member, &otherMember] { LoveSpecial(member, otherMember); });
    ReplaceWithAction(member, ArrowType::Angry,
                      [this, &member, &otherMember] { AngrySpecial(member, otherMember); });
}

void BreakUpBehaviour::LoveSpecial(People& firstPeople, People& secondPeople) {
    firstPeople.fx = Fx::OnHead(firstPeople, "Heart");
    if (!PairOrGiveUp(firstPeople, ArrowType::Love)) return;
    Acts::BothCalmDown(firstPeople, *firstPeople.Partner());
    // Bystanders react before the betrayal: the betrayed member is idle, and taken for one afterwards it
    // would stop yelling.
    const auto kiss = [this, &firstPeople, &secondPeople](People& lover, Vec3 middle) {
        Acts::Kiss(firstPeople, lover, middle);
        // Kissing the other member brings the couple back after the usual time. Kissing anyone
        // else makes the other member the betrayed one, and no couple reset is armed.
        if (&lover == &secondPeople) {
            InvokeResetStateCouple(People::FeelingSeconds);
        } else {
            SetCoupleBreakUP(secondPeople, firstPeople);
        }
    };
    Acts::MeetToKiss(firstPeople, &People::Cute, kiss, People::FarRadius);
}

void BreakUpBehaviour::LoveNormal(People& firstPeople) {
    firstPeople.fx = Fx::InLevel("Heart", firstPeople.target->Position());
    if (!PairOrGiveUp(firstPeople, ArrowType::Love)) return;
    Acts::BothCalmDown(firstPeople, *firstPeople.Partner());
    const auto kiss = [this, &firstPeople](People& lover, Vec3 middle) {
        Acts::Kiss(firstPeople, lover, middle);
        // Armed before the test below, so the lover returns to idle whether or not it belongs to
        // the couple.
        lover.InvokeResetState(People::FeelingSeconds);
        if (firstTarget != &lover && secondTarget != &lover) return;
        // The betrayed one is whichever member was not kissed: if the lover is the first target,
        // it is the second.
        People& betrayed = firstTarget == &lover ? *secondTarget : *firstTarget;
        // Bystanders react before the break-up here too, so that their reaction cannot undo the
        // yelling.
        firstPeople.OthersReaction(&People::Cute, &betrayed, People::FarRadius);
        SetCoupleBreakUP(betrayed, lover);
    };
    // The outsider returns to idle even when its lover was called away during the walk.
    Acts::MeetToKiss(firstPeople, nullptr, kiss, People::NearbyRadius,
                     [&firstPeople] { firstPeople.InvokeResetState(People::FeelingSeconds); });
}

// The betrayed one never gets over it: no return to idle is left pending.
void BreakUpBehaviour::SetCoupleBreakUP(People& angrypeople, const People& targetPeople) {
    angrypeople.Default();
    // A reset armed by an earlier feeling would otherwise end the yelling.
    angrypeople.CancelResetInvoke();
    angrypeople.fx = FxDictionnary::Instantiate("EmojiAngry", angrypeople.target->Position(), Fx::Skyward,
                                                &angrypeople.Object());
    angrypeople.FaceTarget(targetPeople.Position());
    angrypeople.PeopleAnimation->PlayYelling();
}

void BreakUpBehaviour::AngrySpecial(People& firstPeople, People& secondPeople) {
    firstPeople.Default();
    firstPeople.fx = Fx::OnHead(firstPeople, "Fire");
    // There are three outcomes: the other member leads to a quarrel, an outsider to a fight, and
    // nobody to the return to idle that PairOrGiveUp has armed.
    const People* rival = PairOrGiveUp(firstPeople, ArrowType::Angry);
    if (rival == &secondPeople) {
        const Vec3 middle = Midpoint(firstPeople.Position(), secondPeople.Position());
        // The two meet halfway, and the quarrel starts only once they are together.
        firstPeople.Reunite(middle, secondPeople, [this, &firstPeople] { DisputeScenario(firstPeople); });
    } else if (rival) {
        const auto fight = [&firstPeople](People& outsider, Vec3 middle) {
            Acts::Fight(firstPeople, outsider, middle);
            // Only the outsider is reset here; the angry member comes back through the couple
            // reset below.
            outsider.InvokeResetState(People::FeelingSeconds);
        };
        // The couple comes back even when the outsider was called away during the walk.
        Acts::Meet(firstPeople, nullptr, fight, [this, &firstPeople] {
            firstPeople.OthersReaction(&People::Cheering);
            InvokeResetStateCouple(People::FeelingSeconds);
        });
    }
}

void BreakUpBehaviour::DisputeScenario(People& p) {
    Dispute(p);
    // The yelling lasts 1 second and the sulking 10, so the couple poses again 11 seconds after
    // the quarrel began.
    InvokeCallback(YellingSeconds, [this, &p] {
        Sorry(p);
        InvokeCallback(SulkingSeconds, [this] { PoseAsCouple(); });
    });
}

void BreakUpBehaviour::Dispute(People& p) {
    // The partner may be gone by now, in which case nobody yells but the scenario still runs on to
    // Sorry.
    if (!p.Partner()) return;
    Acts::FaceEachOther(p, *p.Partner());
    Acts::BothPlay(p, *p.Partner(), &PeopleAnimation::PlayYelling);
}

void BreakUpBehaviour::Sorry(People& p) {
    Fx::Remove(p.fx);
    if (People* partner = p.Partner()) {
        Fx::Remove(partner->fx);
        // A partner without a head gets no emoji but still plays the consoling animation.
        if (partner->Head)
            partner->fx = Fx::InLevel("EmojiSorry", partner->Head->Position() + Axis::Up, Fx::Skyward);
        partner->PeopleAnimation->PlayConsole();
    }
    // Outside the partner's block, so the one who started the quarrel turns sad even when left
    // alone.
    p.SetState(ArrowType::Sad);
}

void BreakUpBehaviour::PoseAsCouple() {
    firstTarget->SetCouple();
    secondTarget->SetCouple();
}

void BreakUpBehaviour::InvokeResetStateCouple(float time) {
    // A pending reset is dropped first, so the couple is reset once, timed from the latest kiss or
    // fight and not from an earlier one.
    CancelResetCoupleInvoke();
    CallLater("ResetStateCouple", time, [this] { ResetStateCouple(); });
    Log::Info("RESET COUPLE");
}

void BreakUpBehaviour::CancelResetCoupleInvoke() {
    CancelCalls("ResetStateCouple");
}

void BreakUpBehaviour::ResetStateCouple() {
    // Both drop what they were doing before the walk to the midpoint, and they pose as a couple
    // only after meeting there.
    firstTarget->ResetState();
    secondTarget->ResetState();
    firstTarget->Reunite(Midpoint(firstTarget->Position(), secondTarget->Position()), *secondTarget, [this] {
        Acts::FaceEachOther(*firstTarget, *secondTarget);
        PoseAsCouple();
    });
}

}  // namespace Orvane
