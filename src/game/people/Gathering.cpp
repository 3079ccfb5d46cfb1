/*
 * Sends the person hit and the others of its match to places on a circle, where each kisses or
 * vomits on arrival. Both acts share one route and differ in duration and in the `Arrival`
 * function they pass.
 */
#include "game/people/Gathering.h"

#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/people/Acts.h"
#include "game/people/Fx.h"

namespace Orvane {
namespace {

constexpr int SmallestCrowd = 3;
constexpr float KissingSeconds = 30;

using Arrival = void (*)(People& gatherer, Vec3 point);

/// A person's place among its siblings is its place on the circle; one without a place stays where it is.
void SendToCircle(People& gatherer, float seconds, Arrival arrival) {
    // Armed before the place is looked up, so that somebody without a place returns to idle too.
    gatherer.InvokeResetState(seconds);
    const std::vector<Vec3>& points = OVBehaviour::GAME->map->GetClockPoints();
    const int place = gatherer.Object().SiblingIndex();
    // With eight points, siblings 0 to 7 walk and sibling 8 stays.
    if (place >= std::ssize(points)) return;
    const Vec3 point = points[place];
    // The callback outlives this call, so it holds its own copy of the point; the person is held
    // by reference and must still exist on arrival.
    gatherer.ReuniteSolo(point, [&gatherer, point, arrival] { arrival(gatherer, point); });
}

void Gather(People& hit, const People::Match& match, float seconds, Arrival arrival) {
    SendToCircle(hit, seconds, arrival);
    for (People* other : match.foundPeople()) SendToCircle(*other, seconds, arrival);
}

}  // namespace

bool Gathering::IsCalledFor(const People::Match& match) {
    return match.numberFoundPersons >= SmallestCrowd && OVBehaviour::GAME->map->isSpecialRiftMap;
}

void Gathering::ToKiss(People& hit, const People::Match& match) {
    // `Arrival` is a plain function pointer, so this lambda cannot capture anything.
    Gather(hit, match, KissingSeconds, [](People& gatherer, Vec3 point) {
        gatherer.FaceTarget(Origin);
        gatherer.PeopleAnimation->PlayKiss();
        Fx::Replace(gatherer.fx2, Fx::InLevel("HeartPoof", point));
    });
}

void Gathering::ToVomit(People& hit, const People::Match& match) {
    Gather(hit, match, People::FeelingSeconds, [](People& gatherer, Vec3) {
        gatherer.FaceTarget(Map::StageCenter);
        Acts::ThrowUp(gatherer);
    });
}

}  // namespace Orvane
