/*
 * Checks addresses and raises an event, kept by the running world, for those it accepts.
 */
#include "engine/platform/OpenUrl.h"

#include "engine/core/Log.h"
#include "engine/platform/PerRun.h"
#include "engine/platform/WebRequest.h"

namespace Engine {
namespace {

// `PerRun` keeps one value for each type, so a type of its own keeps this event apart from others
// with the same argument.
struct PageRequests : Event<const std::string&> {};

}  // namespace

void OpenUrl(const std::string& url) {
    if (IsWebAddress(url)) {
        OnOpenUrl().Raise(url);
    } else {
        Log::Warning("not opened, as it is not an http or https address: " + url);
    }
}

Event<const std::string&>& OnOpenUrl() {
    return PerRun<PageRequests>();
}

}  // namespace Engine
