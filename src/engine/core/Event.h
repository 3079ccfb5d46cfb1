#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

using Action = std::function<void()>;

/// Names one listener of one event.
enum class ListenerId : std::uint32_t { None };

/// A multicast event. Listeners run in the order added; changes made during a raise count from the next.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId Add(Callback callback) { return Append(nullptr, std::move(callback)); }

    /// A listener that ends with its owner, so the callback may capture it.
    ListenerId Add(const Tracked& owner, Callback callback) { return Append(&owner, std::move(callback)); }

    void Remove(ListenerId id) {
        std::erase_if(Edit(), [id](const Listener& listener) { return listener.id == id; });
    }

    /// Removes every listener that `owner` added.
    void Remove(const Tracked& owner) {
        std::erase_if(Edit(), [&owner](const Listener& listener) { return listener.owner == &owner; });
    }

    void Clear() { _listeners.reset(); }

    int ListenerCount() const {
        if (!_listeners) return 0;
        int count = 0;
        for (const Listener& listener : *_listeners) count += listener.IsLive();
        return count;
    }

    void Raise(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners) return;
        for (const Listener& listener : *listeners) {
            if (listener.IsLive()) listener.callback(args...);
        }
    }

private:
    struct Listener {
        ListenerId id;
        bool owned;
        Ref<const Tracked> owner;
        Callback callback;

        bool IsLive() const { return !owned || owner; }
    };
    using Listeners = std::vector<Listener>;

    ListenerId Append(const Tracked* owner, Callback callback) {
        Listeners& listeners = Edit();
        std::erase_if(listeners, [](const Listener& listener) { return !listener.IsLive(); });
        listeners.push_back({ListenerId{++_lastId}, owner != nullptr, owner, std::move(callback)});
        return listeners.back().id;
    }

    /// Copy on write: a raise under way keeps the list it started with, and raising never allocates.
    Listeners& Edit() {
        if (!_listeners) _listeners = std::make_shared<Listeners>();
        if (_listeners.use_count() > 1) _listeners = std::make_shared<Listeners>(*_listeners);
        return *_listeners;
    }

    std::shared_ptr<Listeners> _listeners;
    std::uint32_t _lastId = 0;
};

}  // namespace Engine
