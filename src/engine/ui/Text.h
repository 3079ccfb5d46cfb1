#pragma once

#include "engine/ui/TextGraphic.h"

namespace Engine {

/// Shows its text as it stands.
class Text : public TextGraphic {
public:
    Text() : TextGraphic(Markup::None) {}
};

}  // namespace Engine
