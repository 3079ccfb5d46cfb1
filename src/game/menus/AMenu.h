#pragma once

#include "game/core/OVBehaviour.h"

namespace Orvane {

/// Base of the screens.
class AMenu : public OVBehaviour {
public:
    virtual void Display() { Object().SetActive(true); }
    virtual void Hide() { Object().SetActive(false); }

protected:
    AMenu() = default;
};

}  // namespace Orvane
