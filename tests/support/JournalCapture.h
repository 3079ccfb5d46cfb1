#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace Testing {

/// Keeps what the running world's local back-ends journal from now on.
class JournalCapture : public Engine::Tracked {
public:
    JournalCapture();

    void Clear() { _lines.clear(); }

    /// The names of a service's calls, in order.
    std::vector<std::string> Calls(std::string_view service) const;

    /// One argument of each such call: a text as it stands, anything else as JSON.
    std::vector<std::string> Values(std::string_view service, std::string_view call,
                                    const std::string& argument = "name") const;

private:
    std::vector<std::string> _lines;
};

}  // namespace Testing
