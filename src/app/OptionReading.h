#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "app/Options.h"
#include "app/Program.h"

namespace CLI {
class App;
}

/// The steps that the game's and the playtest's command lines share.
namespace App {

/// Decimal digits and nothing else, from `min` to `max`; CLI11's own conversion wraps "-1" and reads "010" as
/// octal.
template <class T>
std::optional<T> NumberWithin(std::string_view text, T min, T max) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < min || number > max)
        return std::nullopt;
    return number;
}

/// The value `text` of option `name`, from `min` to `max`. Throws `UsageError`, naming the option.
template <class T>
T OptionNumber(std::string_view name, std::string_view text, T min, T max) {
    if (const std::optional<T> number = NumberWithin(text, min, max)) return *number;
    throw UsageError(fmt::format("{} {}: expected a whole number from {} to {}", name, text, min, max));
}

/// Adds `name N`, read by `OptionNumber` into `target`.
void AddNumber(CLI::App& parser, const std::string& name, int& target, int min, int max,
               const std::string& help);
void AddNumber(CLI::App& parser, const std::string& name, std::uint64_t& target, std::uint64_t min,
               std::uint64_t max, const std::string& help);

/// Adds `--data-dir DIR`, whose default `dataDirDefault` names for the help, and `--config FILE`.
void AddFiles(CLI::App& parser, Options& options, std::string_view dataDirDefault);

/// False once `--help` or `--version` has been answered on stdout. Throws `UsageError`.
bool ParseOptions(CLI::App& parser, int argc, const char* const* argv);

}  // namespace App
