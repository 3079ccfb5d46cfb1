/*
 * Reads the window or windowless size from the current world.
 */
#include "engine/core/Screen.h"

#include "engine/core/World.h"

namespace Engine::Screen {

Vec2 Size() {
    return World::Current().screenSize;
}

}  // namespace Engine::Screen
