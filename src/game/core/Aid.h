#pragma once

#include "engine/core/Component.h"

namespace Orvane {

/// Pulses while it is shown.
class Aid : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orvane
