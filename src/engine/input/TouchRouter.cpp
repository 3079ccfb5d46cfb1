/*
 * Delivers the queued touches during the input phase. A press is offered to the filter first, and
 * the answer is kept in `_down`, so the finger's later events go to the same side. Withdraw turns
 * a lost release or a general cancel into a Cancel for the finger concerned, sent through Follow
 * like any other event.
 */
#include "engine/input/TouchRouter.h"

#include <algorithm>

#include "engine/input/Gestures.h"

namespace Engine {

using enum TouchEvent::Kind;

void TouchRouter::Run(Phase phase) {
    if (phase != Phase::Input) return;
    std::erase_if(_recognizers, [](const auto& recognizer) { return recognizer.expired(); });

    // What a listener queues waits for the next frame.
    _delivering.clear();
    // `_delivering` was just emptied, so the swap leaves `_queued` empty and both vectors keep
    // their memory for reuse.
    _delivering.swap(_queued);
    for (const TouchEvent& event : _delivering) Route(event);
}

void TouchRouter::Route(const TouchEvent& event) {
    switch (event.kind) {
        case Press:
            // A finger that is still down lost its release.
            Withdraw(event.finger);
            _down.push_back({event.finger, event.position, Offer(event)});
            if (!_down.back().filtered) Recognize(event);
            break;
        case Move:
        case Release: Follow(event); break;
        // Withdraw erases its finger from `_down`, which is what ends the loop.
        case Cancel:
            while (!_down.empty()) Withdraw(_down.back().id);
            break;
        case Wheel: Offer(event); break;
    }
}

void TouchRouter::Follow(const TouchEvent& event) {
    const auto finger = std::ranges::find(_down, event.finger, &Finger::id);
    if (finger == _down.end()) return;
    finger->position = event.position;
    // Copied because the erase below invalidates `finger`; erasing before delivery means listeners
    // run with `_down` already up to date.
    const bool filtered = finger->filtered;
    if (event.kind != Move) _down.erase(finger);

    if (filtered) {
        Offer(event);
    } else {
        Recognize(event);
    }
}

void TouchRouter::Withdraw(int id) {
    const auto finger = std::ranges::find(_down, id, &Finger::id);
    if (finger != _down.end()) Follow({Cancel, id, finger->position});
}

bool TouchRouter::Offer(const TouchEvent& event) {
    return filter && filter->Take(event);
}

// By index: a listener may add a recogniser.
void TouchRouter::Recognize(const TouchEvent& event) {
    for (std::size_t i = 0; i < _recognizers.size(); ++i) {
        // The locked pointer keeps the recogniser alive through Handle, even if a listener drops
        // its last other handle.
        if (const auto recognizer = _recognizers[i].lock()) recognizer->Handle(event);
    }
}

}  // namespace Engine
