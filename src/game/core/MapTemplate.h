#pragma once

#include <memory>

#include "engine/core/Template.h"
#include "game/core/DecorID.h"

namespace Orvane {

/// A level as a resource. Its decor is known without building it.
struct MapTemplate {
    DecorID decorID = DecorID::Beach;
    Engine::Template level;  ///< Its root carries the `Map`.
};

using MapTemplatePtr = std::shared_ptr<const MapTemplate>;

}  // namespace Orvane
