/*
 * Keeps answers sorted by the delivery they fall due in, and runs the due ones from the front.
 */
#include "services/local/AnswerQueue.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Services {

void AnswerQueue::Post(Engine::Action answer, int moreFrames) {
    const long long dueAt = _deliveries + 1 + moreFrames;
    _waiting.insert(std::ranges::upper_bound(_waiting, dueAt, {}, &Waiting::dueAt),
                    {dueAt, std::move(answer)});
}

void AnswerQueue::Deliver() {
    ++_deliveries;
    while (!_waiting.empty() && _waiting.front().dueAt <= _deliveries) {
        // Taken out before it runs, because an answer may post another and so move the vector's
        // elements.
        const Engine::Action answer = std::move(_waiting.front().answer);
        _waiting.erase(_waiting.begin());
        Engine::Guarded(answer);
    }
}

}  // namespace Services
