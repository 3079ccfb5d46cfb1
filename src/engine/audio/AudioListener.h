#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// The player's ears. The one enabled last hears; without any, the world is heard from the origin.
class AudioListener final : public Component {
protected:
    void OnEnable() override;
};

}  // namespace Engine
