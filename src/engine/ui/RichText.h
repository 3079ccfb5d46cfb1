#pragma once

#include "engine/ui/TextGraphic.h"

namespace Engine {

/// Text in which `<b>`, `<color=#RRGGBB>` and their closing tags take effect. Other tags are shown.
class RichText : public TextGraphic {
public:
    RichText() : TextGraphic(Markup::Tags) {}
};

}  // namespace Engine
