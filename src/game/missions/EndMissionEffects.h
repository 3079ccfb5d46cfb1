#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "game/core/Map.h"
#include "game/missions/GiantAnim.h"

namespace Orvane {

/// The finale of a rifle level, played when its last mission is met.
class EndMissionEffects : public OVBehaviour {
public:
    enum class Effects { FireFighter, Giant, Barbecue, None };

    std::vector<Effects> effects;  ///< By mission index.
    Ref<Map> map;
    std::vector<Ref<SceneObject>> barbecues;
    Ref<GiantAnim> Giant;
    std::vector<Ref<ParticleSystem>> Fire;

    /// An index beyond `effects` does nothing.
    virtual void onEndEvent(int etapeNum);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void DefeatGiant();
    void PopBarbecues();
};

}  // namespace Orvane
