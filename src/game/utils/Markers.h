#pragma once

#include "game/core/OVBehaviour.h"

namespace Orvane {

// Components without behaviour, for the content to mark objects with or to keep values on.

class SkinElement : public Component {};
class PimoUtils : public OVBehaviour {};
class Shortcut : public OVBehaviour {};

class PropertyHolder : public Component {
public:
    enum class Status { A, B, C };

    Status state = Status::A;
    int valForAB = 0;
    int valForA = 0;
    int valForC = 0;
    bool controllable = false;
};

}  // namespace Orvane
