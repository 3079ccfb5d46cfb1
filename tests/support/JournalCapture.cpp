/*
 * Listens to the journal of the local services and keeps each line as raw JSON text. The queries
 * parse the lines again each time and filter them by service and call.
 */
#include "support/JournalCapture.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "services/local/LocalServices.h"

namespace Testing {

JournalCapture::JournalCapture() {
    Services::Journal& journal = Engine::World::Current().Use<Services::LocalServices>().context.journal;
    journal.onLine.Add(*this, [this](const std::string& line) { _lines.push_back(line); });
}

std::vector<std::string> JournalCapture::Calls(std::string_view service) const {
    // The empty call name matches every call, and the call's own name is then read as if it were
    // an argument.
    return Values(service, "", "call");
}

std::vector<std::string> JournalCapture::Values(std::string_view service, std::string_view call,
                                                const std::string& argument) const {
    std::vector<std::string> values;
    for (const std::string& line : _lines) {
        const auto entry = nlohmann::ordered_json::parse(line);
        if (entry["service"] != service || (!call.empty() && entry["call"] != call)) continue;
        // A missing argument becomes a JSON null and comes back as "null", so there is still one
        // value for each matching call. A number 3 comes back as "3".
        const auto value = entry.value(argument, nlohmann::ordered_json());
        values.push_back(value.is_string() ? value.get<std::string>() : value.dump());
    }
    return values;
}

}  // namespace Testing
