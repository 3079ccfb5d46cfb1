#pragma once

#include <stdexcept>
#include <string_view>

namespace Engine {

/// An asset or configuration file that cannot be used. The message is one line, fit to show as it is.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// "file: problem"
    AssetError(std::string_view file, std::string_view problem);

    /// "file: field: problem"
    AssetError(std::string_view file, std::string_view field, std::string_view problem);
};

}  // namespace Engine
