#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Orvane {

/// Letter case is that of ASCII; other characters pass unchanged.
namespace OvStringExtensions {

/// From "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Engine::Color> ToColor(std::string_view that);

std::string ToCapitalize(std::string that);

/// "BreakUpMission" as "Break Up Mission"; a run of capitals stays together.
std::string AddSpacesToSentence(std::string_view that);

/// "break up_mission" as "breakUpMission".
std::string ToCamelCase(std::string_view that);

/// An enumerator's name in words, for an enumeration that has a `ToString`.
template <class Enum>
std::string EnumToString(Enum that) {
    return AddSpacesToSentence(ToString(that));
}

}  // namespace OvStringExtensions

}  // namespace Orvane
