/*
 * Runs libcurl transfers on a worker thread and hands their outcomes to the main thread. A
 * `Transfer` moves from `_queued` to `_running` to `_finished`: `Send` queues it, `Work` starts it
 * and collects its result, and `Publish` copies that into the `WebRequest` during the service
 * phase. The lists change hands under `_mutex`, while the network work itself runs without it. An
 * address that is not http or https goes straight to `_finished`.
 */
#include "engine/platform/WebClient.h"

#include <algorithm>
#include <csignal>

#include <curl/curl.h>

namespace Engine {
namespace {

constexpr long ConnectSeconds = 10;
constexpr long TransferSeconds = 30;
constexpr long MostRedirects = 5;
constexpr int IdleMilliseconds = 60'000;
constexpr auto GraceAtQuit = std::chrono::seconds(2);

// libcurl always passes 1 as the size, so `count` is the number of bytes. Returning any other
// number would abort the transfer.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, count);
    return count;
}

}  // namespace

// libcurl keeps pointers to `detail` and `answer`, so a transfer must stay at one address. The
// lists ensure this, as splicing relinks a node without moving it.
struct WebClient::Transfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string answer;
    CURLcode result = CURLE_OK;
    char detail[CURL_ERROR_SIZE] = {};

    Transfer(std::shared_ptr<WebRequest> of, const std::optional<Upload>& upload) : request(std::move(of)) {
        curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
        // A status of 400 or above becomes an error of the transfer.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        // This limits the whole transfer, connecting included.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, TransferSeconds);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // A stalled name lookup must not hold up the quit.
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, detail);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
        if (!upload) return;
        headers = curl_slist_append(nullptr, ("Content-Type: " + upload->contentType).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        // The size must be set before the body is copied; otherwise libcurl would measure the body
        // as a C string and stop at a zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(upload->body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, upload->body.data());
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_easy_cleanup(easy);
        // The handle uses the header list without copying it, so the list is freed after the
        // handle.
        curl_slist_free_all(headers);
    }
};

WebClient::WebClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    _worker = std::thread([this] { Work(); });
}

WebClient::~WebClient() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // The worker may be asleep in its poll for up to a minute; this wakes it.
    curl_multi_wakeup(_multi);
    _worker.join();
    // With the worker joined, the lists need no lock. Handles leave the multi handle first, then
    // are cleaned up with their transfers, and only then does the multi handle go.
    for (const Transfer& transfer : _running) curl_multi_remove_handle(_multi, transfer.easy);
    for (auto* transfers : {&_queued, &_running, &_finished}) transfers->clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

WebRequestPtr WebClient::Send(std::string url, const std::optional<Upload>& upload) {
    const auto request = std::make_shared<WebRequest>(WebRequest{.url = std::move(url)});
    const std::lock_guard lock(_mutex);
    if (IsWebAddress(request->url)) {
        _queued.emplace_back(request, upload);
        // A wakeup sent while the worker is not polling makes its next poll return at once, so
        // none is lost.
        curl_multi_wakeup(_multi);
    } else {
        // Left to itself, libcurl would take the start of any text for a host.
        _finished.emplace_back(request, upload).result = CURLE_UNSUPPORTED_PROTOCOL;
    }
    return request;
}

void WebClient::Run(Phase phase) {
    if (phase == Phase::Services) Publish();
    if (phase == Phase::Quit) {
        std::unique_lock lock(_mutex);
        // The wait releases the lock, which the worker needs to move transfers on. Whatever is
        // unfinished after the grace is dropped by the destructor.
        _progress.wait_for(lock, GraceAtQuit, [this] { return _queued.empty() && _running.empty(); });
    }
}

void WebClient::Publish() {
    const std::lock_guard lock(_mutex);
    for (Transfer& transfer : _finished) {
        WebRequest& request = *transfer.request;
        request.isDone = true;
        // A transfer that broke off midway leaves here the part that had arrived.
        request.text = std::move(transfer.answer);
        if (transfer.result == CURLE_OK) continue;
        // `detail` stays empty if libcurl wrote no message, as for an address refused in `Send`;
        // the general text for the code serves then.
        request.error = *transfer.detail ? transfer.detail : curl_easy_strerror(transfer.result);
    }
    _finished.clear();
}

void WebClient::Work() {
    // Writing to a connection that the server closed must be an error, not the end of the program.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    // The lock ends with the loop body, so neither the poll nor the transfers hold up `Send` or
    // `Publish`.
    for (int count = 0;; curl_multi_poll(_multi, nullptr, 0, IdleMilliseconds, nullptr)) {
        curl_multi_perform(_multi, &count);

        const std::lock_guard lock(_mutex);
        if (_stopping) return;
        while (const CURLMsg* done = curl_multi_info_read(_multi, &count)) {
            const auto transfer = std::ranges::find(_running, done->easy_handle, &Transfer::easy);
            // The result is read before the handle is removed, since removing it invalidates
            // `done`.
            transfer->result = done->data.result;
            curl_multi_remove_handle(_multi, transfer->easy);
            _finished.splice(_finished.end(), _running, transfer);
        }
        // These start with the next `curl_multi_perform`.
        for (const Transfer& transfer : _queued) curl_multi_add_handle(_multi, transfer.easy);
        _running.splice(_running.end(), _queued);
        _progress.notify_all();
    }
}

}  // namespace Engine
