#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "services/EventParameters.h"

namespace Services {

/// What the local back-ends were told: one JSON object a line. Keys, tokens and user identifiers stay out.
class Journal {
public:
    /// Before it outgrows this, the file moves to its name followed by ".1" and a new one begins.
    static constexpr std::uintmax_t MostBytes = 1 << 20;

    /// Raised with each line, without its line feed.
    Engine::Event<const std::string&> onLine;

    /// Appends to `file`; an empty name keeps none. A file that cannot be written costs one warning.
    explicit Journal(std::string file);

    /// An event's own `parameters`, if it has any, go in an object of that name behind the `arguments`.
    void Write(std::string_view service, std::string_view call, const EventParameters& arguments = {},
               const EventParameters& parameters = {});

private:
    void Append(const std::string& line);
    void Open();
    void Rotate();

    std::string _file;
    std::ofstream _stream;
    std::uintmax_t _bytes = 0;
};

}  // namespace Services
