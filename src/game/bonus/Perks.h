#pragma once

#include "engine/core/Log.h"
#include "game/bonus/Bonus.h"

namespace Orvane {

// The bonuses whose only effect is a line in the log.

class Bear : public Bonus {
public:
    void Activate() override { Log::Info("bear activated"); }
    void Deactivate() override { Log::Info("bear deactivated"); }
};

class Hotdog : public Bonus {
public:
    void Activate() override { Log::Info("hotdog activated"); }
    void Deactivate() override { Log::Info("hotdog deactivated"); }
};

}  // namespace Orvane
