/*
 * Builds the steps that two people act out together, from walking up to each other to the effect
 * shown on meeting. PairUp stores the link on the leader; the meeting functions then fix a middle
 * point and hand it to Reunite with a callback for the leader's arrival. Since the link can change
 * during a walk or a delay, the callbacks ask the leader for its partner again. The pair's effects
 * go in the leader's `fx2`, a person's own in `fx`.
 */
#include "game/people/Acts.h"

#include "engine/tween/Tweens.h"
#include "game/people/Fx.h"

namespace Orvane {
namespace {

constexpr float RainCloudHeight = 4;
constexpr float LightCloudHeight = 6;
constexpr float FloatHeight = 2;
constexpr float FloatSeconds = 2;
constexpr float VomitDistance = 1;
constexpr float VomitDelay = 0.5f;
constexpr float ShrunkenHead = 0.1f;

// The leader owns its arrival callbacks, so they may hold it by reference.
void MeetAt(Vec3 middle, People& leader, People::Reaction reaction, float radius, Acts::Meeting meeting,
            Action ownPart) {
    leader.Reunite(
        middle, *leader.Partner(),
        [&leader, middle, reaction, radius, meeting = std::move(meeting), ownPart = std::move(ownPart)] {
            if (reaction) leader.OthersReaction(reaction, nullptr, radius);
            if (ownPart) ownPart();
            if (People* partner = leader.Partner()) meeting(*partner, middle);
        });
}

Tween FloatUpAndDown(People& angel) {
    // Two yoyo loops are one leg up and one back: from a height of 0 the person rises to 2 and is
    // down again after 4 seconds.
    return Tweens::MoveY(angel.Object(), angel.Position().y + FloatHeight, FloatSeconds).Loops(2, Loop::Yoyo);
}

// Somebody else's float may still be carrying the partner: a second one would leave it stranded in the air.
void FloatTogether(People& leader, People& partner) {
    for (People* angel : {&leader, &partner}) {
        // One step marks the person as floating and tells whether it already was. The mark is
        // cleared only when the float completes, back at the starting height.
        if (std::exchange(angel->isAngel, true)) continue;
        FloatUpAndDown(*angel).OnComplete([angel] { angel->isAngel = false; });
    }
}

void VomitTogether(People& leader) {
    People* partner = leader.Partner();
    // The link can end during the delay after the meeting. The leader then only plays the clip: no
    // effect is spawned and no reset is scheduled here.
    if (!partner) {
        leader.PeopleAnimation->PlayVomit();
        return;
    }
    Acts::ThrowUp(*partner);
    Acts::ThrowUp(leader);
    Acts::BothResetIn(*partner, leader);
}

}  // namespace

People* Acts::PairUp(People& person, ArrowType feeling, const People* exception) {
    person.SetPartner(person.SearchPeopleByState(feeling, People::NearbyRadius, exception).foundPerson);
    return person.Partner();
}

void Acts::Meet(People& leader, People::Reaction reaction, Meeting meeting, Action ownPart) {
    // The leader must already have a partner, as PairUp provides. The point is computed once, at
    // the call, and the same value reaches `meeting`: people at x = 0 and x = 4 get x = 2,
    // wherever they actually stop.
    const Vec3 middle = Midpoint(leader.Position(), leader.Partner()->Position());
    MeetAt(middle, leader, reaction, People::NearbyRadius, std::move(meeting), std::move(ownPart));
}

void Acts::MeetToKiss(People& leader, People::Reaction reaction, Meeting meeting, float reactionRadius,
                      Action ownPart) {
    // Measured between the two `target` objects instead of the people's own positions. The meeting
    // receives this same point, where Kiss places its effect.
    const Vec3 middle = Midpoint(leader.target->Position(), leader.Partner()->target->Position());
    MeetAt(middle, leader, reaction, reactionRadius, std::move(meeting), std::move(ownPart));
}

void Acts::FaceEachOther(People& leader, People& partner) {
    leader.FaceTarget(partner.Position());
    partner.FaceTarget(leader.Position());
}

void Acts::BothPlay(People& leader, People& partner, void (PeopleAnimation::*play)()) {
    // `play` is a pointer to a member function, so one argument such as &PeopleAnimation::PlayKick
    // runs on each person's own animation object.
    std::invoke(play, *leader.PeopleAnimation);
    std::invoke(play, *partner.PeopleAnimation);
}

void Acts::BothResetIn(People& leader, People& partner, float seconds) {
    leader.InvokeResetState(seconds);
    partner.InvokeResetState(seconds);
}

void Acts::BothStopAt(People& leader, People& partner, float distance) {
    leader.ChangeStopingDistance(distance);
    partner.ChangeStopingDistance(distance);
}

void Acts::BothCalmDown(People& leader, People& partner) {
    leader.Default();
    partner.Default();
}

void Acts::Kiss(People& leader, People& partner, Vec3 middle) {
    BothPlay(leader, partner, &PeopleAnimation::PlayKiss);
    Fx::Replace(leader.fx2, Fx::InLevel("HeartPoof", middle));
}

void Acts::Fight(People& leader, People& partner, Vec3 smokeAt) {
    BothPlay(leader, partner, &PeopleAnimation::PlayKick);
    Fx::Replace(leader.fx2, Fx::InLevel("SmokeFight", smokeAt));
}

void Acts::KneelInTheRain(People& leader, People& partner, Vec3 middle) {
    FaceEachOther(leader, partner);
    BothPlay(leader, partner, &PeopleAnimation::PlayKneel);
    Fx::Replace(leader.fx2, Fx::InLevel("CloudRain", middle + Axis::Up * RainCloudHeight));
}

void Acts::MeetAndVomit(People& leader, People& partner) {
    // Set before Meet starts the walk, so that the distance is in place while they approach.
    BothStopAt(leader, partner, VomitDistance);
    BothCalmDown(leader, partner);
    Meet(leader, &People::Disgust, [&leader](People& met, Vec3) {
        FaceEachOther(leader, met);
        // Only the leader is captured: half a second passes before the clip, and VomitTogether
        // looks the partner up afresh.
        leader.InvokeCallback(VomitDelay, [&leader] { VomitTogether(leader); });
    });
}

void Acts::MeetAndFloat(People& leader, People& partner) {
    // Scheduled before the walk and not on arrival, so the time spent walking counts towards the
    // reset.
    BothResetIn(leader, partner);
    const Vec3 middle = Midpoint(leader.Position(), partner.Position());
    leader.Reunite(middle, partner, [&leader, middle] {
        leader.PeopleAnimation->PlayBaseAnimation(ArrowType::Angel);
        People* met = leader.Partner();
        // A leader left alone keeps the angel animation, but the float, the praying bystanders and
        // the cloud all need a partner.
        if (!met) return;
        met->PeopleAnimation->PlayBaseAnimation(ArrowType::Angel);
        // A leader still floating skips the float for both. Otherwise FloatTogether tests each
        // person, which covers a partner still carried by an earlier meeting.
        if (!leader.isAngel) FloatTogether(leader, *met);
        leader.OthersReaction(&People::Praying);
        Fx::Replace(leader.fx2, Fx::InLevel("CloudLight", middle + Axis::Up * LightCloudHeight));
    });
}

void Acts::ThrowUp(People& person) {
    person.PeopleAnimation->PlayVomit();
    // Removed before the head is tested, so a person without a Head loses the old effect and gets
    // no new one.
    Fx::Remove(person.fx);
    if (person.Head) person.fx = Fx::InLevel("Vomit 1", person.Head->Position(), person.Head->Rotation());
}

void Acts::ShowAsAngel(People& person) {
    person.fx = Fx::InLevel("EmojiAngel", person.target->Position());
    person.SetWings(true);
}

void Acts::WearClownHead(People& person, const SceneObject& reference) {
    if (!person.Head) return;
    person.Head->SetLocalScale(ShrunkenHead);
    person.fx = Fx::OnHead(person, "ClownHead");
    person.fx->SetLocalRotation(Euler(0, -reference.Rotation().y, 0));
}

}  // namespace Orvane
