#pragma once

#include "game/missions/BaseBehaviour.h"

namespace Orvane {

/// An angel and a devil face off, and the first person cannot believe it.
class HeadacheBehaviour : public BaseBehaviour {
protected:
    void OnStart() override;

private:
    void DevilSpecial(People& person);
    void AngelSpecial(People& person);
    void Confront(People& person, ArrowType opposite);
};

}  // namespace Orvane
