/*
 * Keeps one entry per surface, paints creatives on them and times how long each painted one stays
 * in view. Enlist makes the entry, Fill gives it a creative, and Watch skips entries that have
 * none. Entries hands out pointers into _entries, so they hold only until a surface is enlisted or
 * withdrawn.
 */
#include "services/local/WatchedSurfaces.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "services/local/house/Poster.h"

namespace Services {

using namespace Engine;

void WatchedSurfaces::Enlist(AdSurface& surface) {
    if (!Find(surface)) _entries.push_back({surface});
}

void WatchedSurfaces::Withdraw(const AdSurface& surface) {
    // Entries whose surface has died are swept out here too.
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

void WatchedSurfaces::Fill(AdSurface& surface, const House::Creative& creative,
                           const House::Translator& translate) {
    surface.Paint(House::Poster(creative, translate));
    // Only the address is kept, for Repaint, so the creative must outlive the entry.
    if (Entry* entry = Find(surface)) entry->creative = &creative;
}

void WatchedSurfaces::Repaint(const House::Translator& translate) {
    for (Entry* entry : Entries()) {
        if (entry->creative) entry->surface->Paint(House::Poster(*entry->creative, translate));
    }
}

void WatchedSurfaces::Watch(const Camera* camera, const std::function<void(AdSurface&)>& onSeen) {
    if (!camera) return;
    const double now = Time::RealNow();
    for (Entry* entry : Entries()) {
        if (!entry->creative || entry->counted) continue;
        if (!entry->surface->IsInView(*camera)) {
            entry->inViewSince = -1;
            continue;
        }
        // Seen from 10.0, lost at 10.6 and seen again from 11.0, a surface counts at 12.0, not at
        // 11.0.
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
