#pragma once

#include <string>

#include "zendra/core/BaseManager.h"

namespace Orvane::Zendra {

/// Base of the attribution back-ends.
class MmpBaseManager : public BaseManager {
public:
    virtual void Init() {}
    virtual void SendEvent(const std::string& /*eventName*/) {}
    virtual void SetConsent(bool /*consent*/) {}
};

}  // namespace Orvane::Zendra
