#pragma once

#include "engine/core/Component.h"
#include "zendra/core/EngineNames.h"

namespace Engine {
class AudioSource;
}

namespace Orvane::Zendra {

/// The pooled player of one sound name and caller key.
class SoundElement final : public Component {
public:
    Ref<AudioSource> audioSource;

    /// The game time from which it may play again.
    double time = 0;

    Event<> onDestroyAction;

private:
    void OnDestroy() override { onDestroyAction.Raise(); }
};

}  // namespace Orvane::Zendra
