#pragma once

#include "engine/math/Scalar.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// The way in which a partly filled image grows.
enum class FillDirection { Right, Left, Up, Down };

/// Draws a sprite, tinted by `color`. A sprite with a border is sliced: its corners keep their size.
class Image : public Graphic {
public:
    /// Without one the image is a plain rectangle, or nothing if it preserves its aspect.
    SpritePtr sprite;

    /// Centres the sprite in the rectangle at its own proportions, unsliced.
    bool preserveAspect = false;

    FillDirection fillDirection = FillDirection::Right;

    /// The part that is drawn, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Paint(Painter& painter) const override;

private:
    float _fillAmount = 1;
};

}  // namespace Engine
