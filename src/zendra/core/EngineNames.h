#pragma once

namespace Engine {}

// The SDK and the game are written in the engine's vocabulary.
namespace Orvane {
using namespace Engine;
}
