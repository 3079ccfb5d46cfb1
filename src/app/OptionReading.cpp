/*
 * Registers options with CLI11 and turns the outcome of its parsing into the program's own terms:
 * a bool that says whether to go on, or a `UsageError`. Numbers are registered as text and
 * converted by `OptionNumber`, whose own `UsageError` passes through the parser unchanged.
 */
#include "app/OptionReading.h"

#include <CLI/CLI.hpp>

namespace App {
namespace {

template <class T>
void AddNumberOf(CLI::App& parser, const std::string& name, T& target, T min, T max,
                 const std::string& help) {
    // Runs during parsing, after this function has returned. The name and limits are therefore
    // copied, while `target` is a reference and must still be alive then.
    const auto read = [=, &target](const std::string& text) { target = OptionNumber(name, text, min, max); };
    parser.add_option_function<std::string>(name, read, help)->type_name("N");
}

}  // namespace

void AddNumber(CLI::App& parser, const std::string& name, int& target, int min, int max,
               const std::string& help) {
    AddNumberOf(parser, name, target, min, max, help);
}

void AddNumber(CLI::App& parser, const std::string& name, std::uint64_t& target, std::uint64_t min,
               std::uint64_t max, const std::string& help) {
    AddNumberOf(parser, name, target, min, max, help);
}

void AddFiles(CLI::App& parser, Options& options, std::string_view dataDirDefault) {
    // CLI11 takes an empty string from a check as success and any other as the error message.
    const auto notEmpty = [](const std::string& path) { return path.empty() ? "expected a path" : ""; };
    parser
        .add_option("--data-dir", options.dataDir,
                    fmt::format("Where progress is saved [{}]", dataDirDefault))
        ->type_name("DIR")
        ->check(notEmpty);
    parser.add_option("--config", options.configFile, "A JSON object to lay over the shipped configuration")
        ->type_name("FILE")
        ->check(notEmpty);
}

bool ParseOptions(CLI::App& parser, int argc, const char* const* argv) {
    try {
        // `CLI::Success` is itself a `ParseError`, so its handler has to come first, or `--help`
        // would end as a `UsageError`.
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        parser.exit(answered);
        return false;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    return true;
}

}  // namespace App
