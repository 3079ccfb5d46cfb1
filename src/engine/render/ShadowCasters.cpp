#include "engine/render/ShadowCasters.h"

#include "engine/render/Renderer.h"

namespace Engine {
namespace {

constexpr int FramesToSettle = 4;

/// Fewer are cheaper to draw with the moving casters than to draw all the kept shadows again for.
constexpr int TrianglesWorthKeeping = 1000;

}  // namespace

bool ShadowCasters::History::HasSettled() const {
    return !hasMoved && stillFrames >= FramesToSettle;
}

bool ShadowCasters::Update(const DrawQueue& queue) {
    _keptIsStale = false;
    _still.clear();
    _moving.clear();
    for (auto& [renderer, history] : _histories) history.item = nullptr;
    for (const DrawQueue::Item& item : queue.Items()) {
        if (item.shadow.casts && item.IsOpaque()) Note(item);
    }

    int settledTriangles = 0;
    for (auto& [renderer, history] : _histories) {
        if (!history.item) history.stillFrames = 0;
        if (history.isKept && !history.HasSettled()) _keptIsStale = true;
        if (!history.isKept && history.HasSettled()) settledTriangles += history.mesh->TriangleCount();
    }
    std::erase_if(_histories, [](const auto& entry) { return !entry.second.owner; });
    if (settledTriangles >= TrianglesWorthKeeping) _keptIsStale = true;

    for (auto& [renderer, history] : _histories) {
        if (_keptIsStale) history.isKept = history.HasSettled();
        if (history.item) (history.isKept ? _still : _moving).push_back(history.item);
    }
    return _keptIsStale;
}

void ShadowCasters::Note(const DrawQueue::Item& item) {
    History& history = _histories[item.owner];
    // A history follows one mesh; a renderer of several is a jointed figure, which seldom stands still.
    if (history.item) return _moving.push_back(&item);

    if (!history.owner) {
        // New, perhaps at the address of one that is gone.
        if (history.isKept) _keptIsStale = true;
        history = {item.owner, item.mesh, item.toWorld};
    } else if (history.mesh == item.mesh && history.toWorld == item.toWorld) {
        history.stillFrames = std::min(history.stillFrames + 1, FramesToSettle);
    } else {
        history.hasMoved = true;
    }
    history.item = &item;
}

}  // namespace Engine
