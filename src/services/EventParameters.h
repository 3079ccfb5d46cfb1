#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Services {

using ParameterValue = std::variant<std::string, double, int, bool>;

struct EventParameter {
    std::string name;
    ParameterValue value;
};

/// The named values of a reported event, in the order they are sent.
using EventParameters = std::vector<EventParameter>;

/// Overwrites the parameter of that name where it stands, or appends one.
void SetParameter(EventParameters& parameters, std::string_view name, ParameterValue value);

}  // namespace Services
