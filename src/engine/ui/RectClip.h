#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Nothing on or below its object is drawn or touched outside the object's upright screen bounds.
class RectClip : public Component {};

}  // namespace Engine
