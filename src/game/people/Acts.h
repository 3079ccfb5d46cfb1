#pragma once

#include "game/people/People.h"

namespace Orvane {

/// The steps that the ordinary reactions and the scenarios are both made of. A pair's step is led by the
/// person who was hit, who also keeps the pair's effect.
namespace Acts {

/// Links `person` with the first other person nearby in the feeling and returns that partner. Finding nobody
/// undoes an earlier link.
People* PairUp(People& person, ArrowType feeling, const People* exception = nullptr);

/// What a pair does on meeting.
using Meeting = std::function<void(People& partner, Vec3 middle)>;

/// Both walk to the point between them. When the leader arrives, bystanders react (if `reaction` is given),
/// the leader plays `ownPart` (if given), and `meeting` runs with whoever is the partner by then; with none
/// only `meeting` is skipped, so that what the leader does alone, such as its return to idle, still happens.
void Meet(People& leader, People::Reaction reaction, Meeting meeting, Action ownPart = nullptr);

/// The same, for lovers: they aim between their hearts.
void MeetToKiss(People& leader, People::Reaction reaction, Meeting meeting,
                float reactionRadius = People::NearbyRadius, Action ownPart = nullptr);

void FaceEachOther(People& leader, People& partner);
void BothPlay(People& leader, People& partner, void (PeopleAnimation::*play)());
void BothResetIn(People& leader, People& partner, float seconds = People::FeelingSeconds);
void BothStopAt(People& leader, People& partner, float distance);
void BothCalmDown(People& leader, People& partner);

void Kiss(People& leader, People& partner, Vec3 middle);
void Fight(People& leader, People& partner, Vec3 smokeAt);
void KneelInTheRain(People& leader, People& partner, Vec3 middle);

/// These two include the walk.
void MeetAndVomit(People& leader, People& partner);
void MeetAndFloat(People& leader, People& partner);

void ThrowUp(People& person);

/// Wings and an emoji: the scenarios' angel.
void ShowAsAngel(People& person);

/// Shrinks the head and puts a clown's on it, turned by a fraction of a degree after `reference`.
void WearClownHead(People& person, const SceneObject& reference);

}  // namespace Acts

}  // namespace Orvane
