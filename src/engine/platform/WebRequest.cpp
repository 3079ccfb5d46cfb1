/*
 * Starts web requests through the current world's `WebClient`, and holds the text helpers for
 * addresses. `Get` passes no upload and `Post` passes one, which is how the client tells them
 * apart.
 */
#include "engine/platform/WebRequest.h"

#include <cctype>

#include <fmt/core.h>
#include <strings.h>

#include "engine/core/World.h"
#include "engine/platform/WebClient.h"

namespace Engine {

WebRequestPtr WebRequest::Get(std::string url) {
    return World::Current().Use<WebClient>().Send(std::move(url), std::nullopt);
}

WebRequestPtr WebRequest::Post(std::string url, std::string body, std::string_view contentType) {
    return World::Current().Use<WebClient>().Send(
        std::move(url), WebClient::Upload{std::move(body), std::string(contentType)});
}

bool IsWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    return startsWith("http://") || startsWith("https://");
}

std::string PercentEncode(std::string_view value) {
    constexpr std::string_view Unreserved = "-._~";
    std::string encoded;
    for (const char character : value) {
        // A plain `char` may be negative, which `std::isalnum` does not allow. Encoding goes byte
        // by byte: a space gives "%20", and "é" in UTF-8 gives "%C3%A9".
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || Unreserved.find(character) != Unreserved.npos) {
            encoded += character;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

}  // namespace Engine
