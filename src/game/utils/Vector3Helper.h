/*
 * Tells whether two points lie within a given distance of each other, the limit itself included.
 */
#pragma once

#include "game/core/OVBehaviour.h"

namespace Orvane {

class Vector3Helper : public OVBehaviour {
public:
    static bool IsInRange(Vec3 center, Vec3 position, float range) {
        return Distance(center, position) <= range;
    }
};

}  // namespace Orvane
