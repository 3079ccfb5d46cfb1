#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/DrawQueue.h"

namespace Engine {

/// Tells what casts a shadow and stands still, whose shadow can be drawn once and kept, from what moves.
/// Whatever has moved once counts as moving for good, so the kept shadows are seldom drawn again.
class ShadowCasters {
public:
    using Items = std::vector<const DrawQueue::Item*>;

    /// Sorts a frame's items. True when the kept shadows must be drawn again, from `Still()`.
    bool Update(const DrawQueue& queue);

    const Items& Still() const { return _still; }
    const Items& Moving() const { return _moving; }

private:
    struct History {
        Ref<const Renderer> owner;
        Ref<const Mesh> mesh;
        Mat4 toWorld{1};
        const DrawQueue::Item* item = nullptr;  ///< Null if it casts nothing in this frame.
        int stillFrames = 0;
        bool hasMoved = false;
        bool isKept = false;

        bool HasSettled() const;
    };

    void Note(const DrawQueue::Item& item);

    std::unordered_map<const Renderer*, History> _histories;
    Items _still;
    Items _moving;
    bool _keptIsStale = false;
};

}  // namespace Engine
