/*
 * Ties the canvases to touch routing and to the overlay, which paints the shown ones whenever it
 * is filled.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Painter.h"

namespace Engine {

UiSystem::UiSystem() : _router(World::Current().Use<TouchRouter>()) {
    _router.filter = &_pointers;
    Overlay::Filling().Add(*this, [this](Overlay& overlay) {
        for (const Canvas* canvas : ShownCanvases()) Painter::PaintCanvas(*canvas, overlay);
    });
}

UiSystem::~UiSystem() {
    // The filter points at a member of this system and must not outlive it.
    _router.filter = nullptr;
}

void UiSystem::Add(Canvas& canvas) {
    std::erase(_canvases, Ref<Canvas>());
    _canvases.emplace_back(canvas);
}

std::span<const Canvas* const> UiSystem::ShownCanvases() {
    _shown.clear();
    for (const Ref<Canvas>& canvas : _canvases) {
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        // Inserting behind equal orders puts a canvas added later in front of its equals.
        _shown.insert(std::ranges::upper_bound(_shown, canvas->sortOrder, {}, &Canvas::sortOrder),
                      canvas.Get());
    }
    return _shown;
}

}  // namespace Engine
