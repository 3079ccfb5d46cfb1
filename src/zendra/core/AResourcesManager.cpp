/*
 * Logs resource loads, naming each type readably, once the hub exists and its configuration
 * enables that category.
 */
#include "zendra/core/AResourcesManager.h"

#include <cstdlib>

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/core/Log.h"
#include "zendra/core/OVConfig.h"
#include "zendra/core/OVManager.h"

namespace Orvane {
namespace {

/// Without its namespace.
std::string NameOf(const std::type_info& type) {
    // `__cxa_demangle` allocates with `malloc`, so the result is released with `free`; on failure
    // it is null and the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // `A::B` gives `B`; without a colon `rfind` returns `npos`, and adding 1 wraps to 0, keeping
    // the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

void AResourcesManager::LogLoaded(std::string_view path, std::size_t count, const std::type_info& type) {
    DebugLog(fmt::format("[{}] : {} {} load !", path, count, NameOf(type)));
}

void AResourcesManager::DebugLog(std::string_view message) {
    const Ref<Zendra::OVManager>& hub = Zendra::OVManager::instance;
    if (!hub || !hub->ovConfig->Logs(Zendra::ZDResourceLoad)) return;
    Log::Info(fmt::format("[Zendra - Ressource Loader] {}", message));
}

}  // namespace Orvane
