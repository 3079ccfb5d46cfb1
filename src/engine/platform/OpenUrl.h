#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Engine {

/// Asks for a web page to be shown. Anything but an http or https address is refused with a warning.
void OpenUrl(const std::string& url);

/// Raised for each address accepted. The window hands it to the browser; without a window nothing opens.
Event<const std::string&>& OnOpenUrl();

}  // namespace Engine
