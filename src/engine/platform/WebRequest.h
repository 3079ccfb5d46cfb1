#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// An http or https request. It runs in the background, held or not and paused or not, and its outcome shows
/// from the service phase of a later frame. At quit, those under way get two seconds to finish.
struct WebRequest {
    std::string url;
    bool isDone = false;

    /// The body of the answer.
    std::string text;

    /// Why it failed, a status of 400 or above included; otherwise empty.
    std::string error;

    bool Failed() const { return !error.empty(); }

    static std::shared_ptr<const WebRequest> Get(std::string url);
    static std::shared_ptr<const WebRequest> Post(std::string url, std::string body,
                                                  std::string_view contentType = "application/json");
};

using WebRequestPtr = std::shared_ptr<const WebRequest>;

/// Whether `url` starts with "http://" or "https://", in either case.
bool IsWebAddress(std::string_view url);

/// Makes a value safe to put in a query: all but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view value);

}  // namespace Engine
