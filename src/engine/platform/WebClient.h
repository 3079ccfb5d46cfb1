#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/System.h"
#include "engine/platform/WebRequest.h"

namespace Engine {

/// Runs the web requests on a thread of its own, so that they cost no frame and go on through a pause.
/// Only the main thread touches a `WebRequest`.
class WebClient final : public System {
public:
    struct Upload {
        std::string body;
        std::string contentType;
    };

    WebClient();
    ~WebClient() override;

    /// A POST with an upload, a GET without.
    WebRequestPtr Send(std::string url, const std::optional<Upload>& upload);

    void Run(Phase phase) override;

private:
    struct Transfer;

    void Work();
    void Publish();

    void* _multi;  ///< libcurl's multi handle.

    std::mutex _mutex;  ///< Guards the lists and `_stopping`.
    std::condition_variable _progress;
    std::list<Transfer> _queued;
    std::list<Transfer> _running;
    std::list<Transfer> _finished;
    bool _stopping = false;

    std::thread _worker;
};

}  // namespace Engine
