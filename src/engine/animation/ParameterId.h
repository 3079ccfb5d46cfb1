#pragma once

#include <cstdint>

namespace Engine {

/// The hashed name of an animator's trigger or integer; see `Animator::Hash`.
enum class ParameterId : std::uint32_t {};

}  // namespace Engine
