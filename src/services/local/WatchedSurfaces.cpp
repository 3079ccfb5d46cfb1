#include "services/local/WatchedSurfaces.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Services {

using namespace Engine;

void WatchedSurfaces::Enlist(AdSurface& surface) {
    if (!Find(surface)) _entries.push_back({surface});
}

void WatchedSurfaces::Withdraw(const AdSurface& surface) {
    std::erase_if(_entries,
                  [&](const Entry& entry) { return !entry.surface || entry.surface.Get() == &surface; });
}

std::vector<WatchedSurfaces::Entry*> WatchedSurfaces::Entries() {
    std::vector<Entry*> live;
    for (Entry& entry : _entries) {
        if (entry.surface) live.push_back(&entry);
    }
    return live;
}

void WatchedSurfaces::Fill(AdSurface& surface, TexturePtr picture) {
    surface.Paint(std::move(picture));
    if (Entry* entry = Find(surface)) entry->filled = true;
}

void WatchedSurfaces::Watch(const Camera* camera, const std::function<void(AdSurface&)>& onSeen) {
    if (!camera) return;
    const double now = Time::RealNow();
    for (Entry* entry : Entries()) {
        if (!entry->filled || entry->counted) continue;
        if (!entry->surface->IsInView(*camera)) {
            entry->inViewSince = -1;
            continue;
        }
        if (entry->inViewSince < 0) entry->inViewSince = now;
        if (now - entry->inViewSince < ImpressionSeconds) continue;
        entry->counted = true;
        onSeen(*entry->surface);
    }
}

WatchedSurfaces::Entry* WatchedSurfaces::Find(const AdSurface& surface) {
    const auto found =
        std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.surface.Get() == &surface; });
    return found == _entries.end() ? nullptr : &*found;
}

}  // namespace Services
