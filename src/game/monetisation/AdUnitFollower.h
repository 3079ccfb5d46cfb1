#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "game/core/OVBehaviour.h"
#include "services/SurfaceAds.h"

namespace Orvane {

/// What the surfaces of the first in-world network share. Without an active session a surface switches
/// itself and `gParent` off; with one, it shows or hides itself as the network reports on its units. It
/// does not ask which unit an event concerns: every surface follows every unit's events.
class AdUnitFollower : public OVBehaviour {
public:
    /// Optional: a parent whose pictures follow the surface.
    Ref<SceneObject> gParent;

protected:
    /// A surface without a manager acts as without an active session.
    bool HasActiveSession() const;
    void SwitchOff();
    void FollowUnits();

    /// The `T` of `gParent` and of its active children; none without it.
    template <class T>
    std::vector<Ref<T>> PartsOfParent() const {
        std::vector<Ref<T>> parts;
        if (gParent) {
            for (T* part : gParent->FindAllInChildren<T>()) parts.emplace_back(*part);
        }
        return parts;
    }

    template <class T>
    static void SetEnabled(const std::vector<Ref<T>>& parts, bool enabled) {
        for (const Ref<T>& part : parts) {
            if (part) part->SetEnabled(enabled);
        }
    }

    virtual void AdShown() = 0;
    virtual void NoAd() = 0;

    /// Stops following, without the base's destruction hook. The network outlives every component, so this
    /// holds even while the scene is torn down and the manager is already gone.
    void OnDestroy() override;

private:
    Ref<Services::SurfaceAds> _network;
};

}  // namespace Orvane
