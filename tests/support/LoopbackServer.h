#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real HTTP server on this machine that keeps what it is sent. It answers 200 and "ok" until told
/// otherwise.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< Path and query, as sent.
        std::string contentType;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port" followed by `path`.
    std::string Url(const std::string& path = "") const;

    void AnswerWith(int status, std::string body);
    void NeverAnswer();

    /// Those received so far, once there are `atLeast` or patience has run out.
    std::vector<Request> Requests(std::size_t atLeast = 0) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Testing
