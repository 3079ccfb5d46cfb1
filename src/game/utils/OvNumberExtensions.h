#pragma once

#include <string>

namespace Orvane {

namespace OvFloatExtensions {

/// Seconds as "02:05".
std::string ToStringTime(float that);

}  // namespace OvFloatExtensions

namespace OvIntegerExtensions {

/// 1,250,000 as "1.2M": at most one decimal, never rounded up.
std::string ToStringWithSuffix(int that);

/// The same, but in full below 10,000.
std::string ToDisplay(int that);

}  // namespace OvIntegerExtensions

}  // namespace Orvane
