/*
 * Each late update compares the aid markers with those of the update before, and a newly active
 * one starts a drag unless one is running. The drag is spread over the updates that follow. _glide
 * is both the distance left and the sign that a drag is open, so BeginDrag and EndDrag stay paired
 * only while it is zero outside a drag.
 */
#include "content/screens/AidFinder.h"

#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Content::Screens {

using namespace Engine;

namespace {

/// The share of the way left that is covered in a second.
constexpr float GlideRate = 8;

}  // namespace

void AidFinder::OnLateUpdate() {
    bool appeared = false;
    _marked.resize(actions.size());
    for (std::size_t k = 0; k < actions.size(); ++k) {
        const bool marked = actions[k]->aid->IsActive();
        appeared |= marked && !_marked[k];
        _marked[k] = marked;
    }
    if (appeared && _glide == 0) StartGlide();
    if (_glide != 0) Glide();
}

float AidFinder::OffsetOf(const Orvane::ButtonAction& action) const {
    return action.Object().Get<RectTransform>().CanvasPosition().x -
           scroll->Object().Get<RectTransform>().CanvasPosition().x;
}

void AidFinder::StartGlide() {
    std::optional<float> nearest;
    for (std::size_t k = 0; k < actions.size(); ++k) {
        if (!_marked[k]) continue;
        const float offset = OffsetOf(*actions[k]);
        if (!nearest || std::abs(offset) < std::abs(*nearest)) nearest = offset;
    }
    if (!nearest || std::abs(*nearest) <= _inView) return;
    // The row moves against the offset: a button 300 units right of the middle needs -300.
    _glide = -*nearest;
    _finger = scroll->Object().Get<RectTransform>().ScreenPosition();
    scroll->BeginDrag(_finger);
}

void AidFinder::Glide() {
    const RectTransform& view = scroll->Object().Get<RectTransform>();
    const float pixelsPerUnit = view.ScreenRect().Size().x / view.Size().x;
    // Eases out: at 60 frames a second each frame covers 8/60, about 13%, of what is left. That
    // alone would never arrive, so below one unit the whole rest is taken, which makes _glide
    // exactly 0 and ends the drag.
    const float step = std::abs(_glide) < 1 ? _glide : _glide * std::min(1.0f, GlideRate * Time::RealDelta());
    _glide -= step;
    _finger.x += step * pixelsPerUnit;
    scroll->Drag(_finger);
    if (_glide != 0) return;
    scroll->EndDrag();
    scroll->StopMovement();
}

}  // namespace Content::Screens
