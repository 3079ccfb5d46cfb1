#pragma once

#include "engine/platform/Resources.h"
#include "support/WorldTest.h"

namespace Testing {

/// An empty world that can load the shipped assets.
class AssetsTest : public WorldTest {
protected:
    AssetsTest() { Engine::Resources::AddShippedRoots(); }
};

}  // namespace Testing
