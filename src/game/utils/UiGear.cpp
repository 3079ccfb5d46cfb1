/*
 * Gives each button a click handler that carries its index, slides the lever to that button and
 * reports the index at once, without waiting for the slide.
 */
#include "game/utils/UiGear.h"

#include "engine/tween/Tweens.h"

namespace Orvane {

void UiGear::OnStart() {
    for (int number = 0; number < std::ssize(bPositions); ++number) {
        bPositions[number]->onClick.Add(*this, [this, number] { Shift(number); });
    }
}

void UiGear::Shift(int number) {
    constexpr float ShiftSeconds = 0.2f;
    // Stops a slide still under way, so two tweens don't pull the lever to different places.
    Tweens::Kill(*lever);
    Tweens::LocalMove(*lever, bPositions[number]->Object().LocalPosition(), ShiftSeconds);
    onChange.Raise(number);
}

}  // namespace Orvane
