#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// Translates the text on its object once, at start; it does not follow a change of language.
class Translate : public OVBehaviour {
public:
    std::string text;  ///< The key.

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Text> _text;
};

}  // namespace Orvane
