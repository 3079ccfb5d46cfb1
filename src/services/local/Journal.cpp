/*
 * Turns each call into one line of JSON, appends it to a file and hands it to the listeners. The
 * file is opened by the first line, and its size is counted in memory from then on.
 */
#include "services/local/Journal.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Services {
namespace {

using Json = nlohmann::ordered_json;

void AddTo(Json& object, const EventParameters& parameters) {
    for (const EventParameter& parameter : parameters) {
        // A name that the object already holds gets the new value instead of a second entry.
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
}

}  // namespace

Journal::Journal(std::string file) : _file(std::move(file)) {}

void Journal::Write(std::string_view service, std::string_view call, const EventParameters& arguments,
                    const EventParameters& parameters) {
    Json entry{{"service", service}, {"call", call}};
    AddTo(entry, arguments);
    // Indexing would create the member, so an event without parameters must not get this far.
    if (!parameters.empty()) AddTo(entry["parameters"], parameters);

    // Text that is not valid UTF-8 gets replacement characters here; the default handler would
    // throw.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (!_file.empty()) Append(line);
    onLine.Raise(line);
}

void Journal::Append(const std::string& line) {
    const std::size_t length = line.size() + 1;
    if (!_stream.is_open()) Open();
    if (_bytes + length > MostBytes) Rotate();

    // Flushed line by line, so that a killed run leaves whole lines.
    _stream << line << '\n' << std::flush;
    _bytes += length;
    if (_stream) return;
    Engine::Log::Warning(_file + " cannot be written: the services keep no journal");
    // Without a name, Write skips the file from now on but still raises its lines.
    _file.clear();
}

void Journal::Open() {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(_file, missing);
    _bytes = missing ? 0 : size;
    _stream.open(_file, std::ios::app);
}

void Journal::Rotate() {
    _stream.close();
    std::error_code ignored;
    std::filesystem::rename(_file, _file + ".1", ignored);
    _stream.open(_file, std::ios::trunc);
    _bytes = 0;
}

}  // namespace Services
