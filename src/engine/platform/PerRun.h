#pragma once

#include "engine/core/World.h"

namespace Engine {

/// The running world's one `T`, for state that has no work to do in a frame.
template <class T>
T& PerRun() {
    struct Holder final : System {
        T value;
    };
    return World::Current().Use<Holder>().value;
}

}  // namespace Engine
