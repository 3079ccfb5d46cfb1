#pragma once

#include "engine/ui/RectTransform.h"

namespace Orvane {

/// The margins of a stretched rectangle, each measured inward.
namespace OvRectTransformExtensions {

inline void SetLeft(Engine::RectTransform& that, float l) {
    that.SetOffsetMin({l, that.OffsetMin().y});
}

inline void SetRight(Engine::RectTransform& that, float r) {
    that.SetOffsetMax({-r, that.OffsetMax().y});
}

inline void SetTop(Engine::RectTransform& that, float t) {
    that.SetOffsetMax({that.OffsetMax().x, -t});
}

inline void SetBottom(Engine::RectTransform& that, float b) {
    that.SetOffsetMin({that.OffsetMin().x, b});
}

}  // namespace OvRectTransformExtensions

}  // namespace Orvane
