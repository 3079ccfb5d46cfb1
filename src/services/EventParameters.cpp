/*
 * Replaces the value of the first parameter with a matching name, even by another type, so a
 * repeated name keeps its place.
 */
#include "services/EventParameters.h"

#include <algorithm>

namespace Services {

void SetParameter(EventParameters& parameters, std::string_view name, ParameterValue value) {
    const auto found = std::ranges::find(parameters, name, &EventParameter::name);
    if (found == parameters.end()) {
        parameters.push_back({std::string(name), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

}  // namespace Services
