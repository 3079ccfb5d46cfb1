#pragma once

#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/input/TouchEvent.h"

namespace Engine {

class GestureRecognizer;

/// Whatever lies in front of the gestures and may take touches from them.
class TouchFilter {
public:
    /// Is offered every press and wheel turn. True for a press takes that finger: its later events come here
    /// too, and no recogniser hears of it.
    virtual bool Take(const TouchEvent& event) = 0;

protected:
    virtual ~TouchFilter() = default;
};

/// Queues the touches and hands each finger to the filter or to the recognisers.
class TouchRouter final : public System {
public:
    TouchFilter* filter = nullptr;

    void Queue(const TouchEvent& event) { _queued.push_back(event); }
    void Add(std::weak_ptr<GestureRecognizer> recognizer) { _recognizers.push_back(std::move(recognizer)); }

    void Run(Phase phase) override;

private:
    struct Finger {
        int id;
        Vec2 position;
        bool filtered;
    };

    void Route(const TouchEvent& event);
    void Follow(const TouchEvent& event);
    void Withdraw(int id);
    bool Offer(const TouchEvent& event);
    void Recognize(const TouchEvent& event);

    std::vector<TouchEvent> _queued;
    std::vector<TouchEvent> _delivering;
    std::vector<Finger> _down;
    std::vector<std::weak_ptr<GestureRecognizer>> _recognizers;
};

}  // namespace Engine
