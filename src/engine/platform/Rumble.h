#pragma once

#include "engine/core/Event.h"

namespace Engine {

/// Asks for a vibration; `strength` is 0 to 1.
void Rumble(float strength, float seconds);

/// Raised for each request, with its strength and seconds. The window plays it if it finds a device.
Event<float, float>& OnRumble();

}  // namespace Engine
