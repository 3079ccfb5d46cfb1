/*
 * Packs each touch into a TouchEvent and queues it with the current world's TouchRouter, so a
 * world must be running and no listener is called from here.
 */
#include "engine/input/Touches.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/TouchRouter.h"

namespace Engine::Touches {
namespace {

constexpr float ScreenInches = 6;

void Queue(const TouchEvent& event) {
    World::Current().Use<TouchRouter>().Queue(event);
}

}  // namespace

void Press(Vec2 position, int finger) {
    Queue({TouchEvent::Kind::Press, finger, position});
}

void Move(Vec2 position, int finger) {
    Queue({TouchEvent::Kind::Move, finger, position});
}

void Release(Vec2 position, int finger) {
    Queue({TouchEvent::Kind::Release, finger, position});
}

void Cancel() {
    Queue({TouchEvent::Kind::Cancel});
}

void Wheel(Vec2 position, Vec2 delta) {
    Queue({.kind = TouchEvent::Kind::Wheel, .position = position, .wheelDelta = delta});
}

float PixelsPerInch() {
    // A screen 1170 pixels high gives 195, so a threshold of 0.1 is 19.5 pixels.
    return Screen::Size().y / ScreenInches;
}

}  // namespace Engine::Touches
