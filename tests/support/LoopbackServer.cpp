/*
 * Runs an HTTP server on a thread of its own and shares one `State` between that thread's handlers
 * and the test. A handler records its request, wakes whoever waits in `Requests`, and may then
 * stall until `AnswerWith` releases it. One mutex guards the requests and the answer, and one
 * condition variable announces changes to both.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace Testing {
namespace {

constexpr char Host[] = "127.0.0.1";
constexpr auto Patience = std::chrono::seconds(30);

}  // namespace

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Request> requests;
    int status = 200;
    std::string body = "ok";
    bool stalls = false;

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.target, request.get_header_value("Content-Type"), request.body});
        changed.notify_all();
        // Waiting gives up the mutex, so `Requests` can already see a request that is still
        // stalled. The status and body are read afterwards, so a released request gets the newest
        // answer.
        changed.wait(lock, [this] { return !stalls; });
        response.status = status;
        response.set_content(body, "text/plain");
    }
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    setenv("no_proxy", Host, true);  // A proxy would divert loopback too.
    httplib::Server& server = _state->server;
    const auto handle = std::bind_front(&State::Handle, _state.get());
    server.Get(".*", handle).Post(".*", httplib::Server::Handler(handle));
    server.set_keep_alive_max_count(1);  // Stopping would wait for an open connection.
    _state->port = server.bind_to_any_port(Host);
    if (_state->port < 0) throw std::runtime_error("cannot listen on loopback");
    // The port is bound before the thread starts, so `Url` has its number. The loop below waits
    // until the server runs, as `stop` has no effect on one that has not started.
    _state->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stalled handlers must be released first, or the join would wait for them without end. The
    // join in turn must come before `_state` goes, since the handlers point into it.
    AnswerWith(503, "");
    _state->server.stop();
    _state->listener.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string("http://") + Host + ":" + std::to_string(_state->port) + path;
}

void LoopbackServer::AnswerWith(int status, std::string body) {
    const std::lock_guard lock(_state->mutex);
    _state->status = status;
    _state->body = std::move(body);
    _state->stalls = false;
    _state->changed.notify_all();
}

void LoopbackServer::NeverAnswer() {
    const std::lock_guard lock(_state->mutex);
    // Nobody is notified, because this can only make handlers wait, not let one go on.
    _state->stalls = true;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(std::size_t atLeast) const {
    std::unique_lock lock(_state->mutex);
    // With `atLeast` 0 this returns at once. When the time runs out the shorter list is returned,
    // and the caller has to check its size.
    _state->changed.wait_for(lock, Patience, [&] { return _state->requests.size() >= atLeast; });
    return _state->requests;
}

}  // namespace Testing
