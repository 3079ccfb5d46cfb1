/*
 * Builds the error messages; the form with a field joins it to the problem and delegates to the
 * shorter form.
 */
#include "engine/platform/AssetError.h"

#include <fmt/core.h>

namespace Engine {

AssetError::AssetError(std::string_view file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file, problem)) {}

AssetError::AssetError(std::string_view file, std::string_view field, std::string_view problem)
    : AssetError(file, fmt::format("{}: {}", field, problem)) {}

}  // namespace Engine
