#pragma once

#include "engine/core/Ref.h"

namespace Services {

/// Base of the interfaces to outside services. A back-end answers on the main thread, never inside the call
/// that asked, and outlives every component.
class Service : public Engine::Tracked {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

}  // namespace Services
