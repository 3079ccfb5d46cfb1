/*
 * Collects the pairs of proxies noted during a step and tells the listeners on both objects about
 * those that were not touching in the step before. Pairs are keyed by stamps, so a proxy with a
 * new stamp meets everything afresh. `Note` gathers, then `Report` sorts, introduces the new pairs
 * and keeps the keys for the next comparison.
 */
#include "engine/physics/ContactReporter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ContactListener.h"

namespace Engine {
namespace {

void Tell(const Collider& collider, Collider& other, bool isTrigger) {
    const SceneObject& object = collider.Object();
    for (int i = 0, count = object.ComponentCount(); i < count; ++i) {
        Component& component = object.ComponentAt(i);
        auto* listener = dynamic_cast<ContactListener*>(&component);
        if (!listener || !component.IsActiveAndEnabled()) continue;
        Guarded([&] { isTrigger ? listener->OnTrigger(other) : listener->OnContact(other); });
    }
}

void Introduce(ColliderProxy& first, ColliderProxy& second) {
    // An earlier callback of this step may have switched one of them off.
    if (first.Ignores(second)) return;

    Collider& a = *first.Source();
    Collider& b = *second.Source();
    const bool isTrigger = first.IsTrigger() || second.IsTrigger();
    Tell(a, b, isTrigger);
    Tell(b, a, isTrigger);

    // A callback may have made the two ignore each other, and then neither side takes an impact.
    if (isTrigger || first.Ignores(second)) return;
    first.NoteImpact();
    second.NoteImpact();
}

}  // namespace

void ContactReporter::Note(ColliderProxy& a, ColliderProxy& b, Touch touch) {
    // The lower stamp goes first, so that (7, 3) and (3, 7) share the key (3, 7).
    if (a.Stamp() > b.Stamp()) return Note(b, a, touch);
    const Key key{a.Stamp(), b.Stamp()};
    if (touch == Touch::Real || WasTouching(key)) _noted.push_back({key, &a, &b});
}

void ContactReporter::Report() {
    std::ranges::sort(_noted, {}, &Pair::key);
    // Sorting has put equal keys side by side, so a pair noted several times is introduced once.
    _noted.erase(std::ranges::unique(_noted, {}, &Pair::key).begin(), _noted.end());
    for (const Pair& pair : _noted) {
        if (!WasTouching(pair.key)) Introduce(*pair.first, *pair.second);
    }

    // Replaced only now, as the loop above still compares with the step before. `_noted` is
    // sorted, which gives the keys the order that the binary search needs.
    _touching.clear();
    for (const Pair& pair : _noted) _touching.push_back(pair.key);
    _noted.clear();
}

bool ContactReporter::WasTouching(Key key) const {
    return std::ranges::binary_search(_touching, key);
}

}  // namespace Engine
