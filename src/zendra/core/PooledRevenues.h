#pragma once

#include <map>
#include <string>

namespace Orvane::Zendra {

/// US dollars too few to report yet, by ad format, network and country.
using PooledRevenues = std::map<std::string, double>;

}  // namespace Orvane::Zendra
