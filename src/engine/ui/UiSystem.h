#pragma once

#include <span>
#include <vector>

#include "engine/core/System.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerTracker.h"

namespace Engine {

/// Knows the canvases, puts them in front of the gestures and paints them into each drawn frame.
class UiSystem final : public System, public Tracked {
public:
    UiSystem();
    ~UiSystem() override;

    void Add(Canvas& canvas);

    /// From back to front; valid until the next call.
    std::span<const Canvas* const> ShownCanvases();

private:
    TouchRouter& _router;
    PointerTracker _pointers;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<const Canvas*> _shown;
};

}  // namespace Engine
