#pragma once

#include "game/core/OVBehaviour.h"

namespace Orvane {

/// On the home screen: its bonus menu comes and goes with it.
class HomeOffer : public OVBehaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orvane
