#pragma once

#include <vector>

#include "engine/core/Event.h"

namespace Services {

/// Holds the back-ends' answers back, so that none arrives inside the call that asked for it.
class AnswerQueue {
public:
    /// Runs `answer` in the next service phase, or `moreFrames` after that. Answers due together keep
    /// their order.
    void Post(Engine::Action answer, int moreFrames = 0);

    /// Once a frame.
    void Deliver();

private:
    struct Waiting {
        long long dueAt;
        Engine::Action answer;
    };

    std::vector<Waiting> _waiting;
    long long _deliveries = 0;
};

}  // namespace Services
