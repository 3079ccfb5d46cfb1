#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "services/AdSurface.h"
#include "services/local/house/Creative.h"

namespace Engine {
class Camera;
}

namespace Services {

/// The surfaces that a local in-world network holds, and how long each filled one has been in view.
class WatchedSurfaces {
public:
    /// A filled surface counts one impression once it has been in view this long without a break.
    static constexpr double ImpressionSeconds = 1;

    struct Entry {
        Engine::Ref<AdSurface> surface;
        const House::Creative* creative = nullptr;  ///< What it shows once filled.
        bool counted = false;
        double inViewSince = -1;  ///< Real seconds; negative while out of view.
    };

    void Enlist(AdSurface& surface);
    void Withdraw(const AdSurface& surface);

    /// Whether it is live and enlisted.
    bool Holds(const Engine::Ref<AdSurface>& surface) { return surface && Find(*surface); }

    /// The live ones.
    std::vector<Entry*> Entries();

    /// Paints the creative's poster over the surface, which then counts as filled.
    void Fill(AdSurface& surface, const House::Creative& creative, const House::Translator& translate);

    /// Paints every filled surface again in the words that `translate` gives now, as after a change of
    /// language. Impressions already counted stay counted.
    void Repaint(const House::Translator& translate);

    /// Once a frame: `onSeen` runs once for each filled surface that has just been in view long enough.
    void Watch(const Engine::Camera* camera, const std::function<void(AdSurface&)>& onSeen);

private:
    Entry* Find(const AdSurface& surface);

    std::vector<Entry> _entries;
};

}  // namespace Services
