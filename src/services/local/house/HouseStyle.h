#pragma once

#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/local/house/HouseScreens.h"

/// The few pieces that the house screens are made of: a service brings its own look. Sizes are in units of
/// a 1248 x 2688 canvas.
namespace Services::House {

using namespace Engine;

inline constexpr Color Ink = Rgb(0x35285a);
inline constexpr Color SoftInk = Rgb(0x74689a);
inline constexpr Color Green = Rgb(0x2fbf71);

/// Sort orders, all above the game's.
enum class Depth { Banner = 1000, Dialog, FullScreen };

/// A rectangle by its centre, relative to a point of its parent given as a fraction.
struct Frame {
    Vec2 center{0};
    Vec2 size{0};
    Vec2 anchor{0.5f};
};

/// A new persistent canvas. `reference` is the part of it that stays visible at any window size.
SceneObject& OpenCanvas(std::string name, Depth depth, Vec2 reference);

/// Dims the screen, keeps touches from what is below, and returns a white card in the middle.
SceneObject& AddDialogCard(SceneObject& canvas, Vec2 size);

SceneObject& AddFrame(SceneObject& parent, std::string_view name, const Frame& frame);
Image& AddImage(SceneObject& object, SpritePtr sprite, Color color = White);
Image& AddEmoji(SceneObject& parent, std::string_view emoji, Vec2 center, float size);

/// The text shrinks to fit. With a `localize` it is a translation key.
Text& AddText(SceneObject& parent, std::string_view text, const Frame& frame, float size, Color color,
              const Localizer& localize = {});

/// A pill with a darker lip. Its face is the object of the button's `image`.
Button& AddPill(SceneObject& parent, std::string_view name, const Frame& frame, Color color);
Button& AddTextButton(SceneObject& parent, std::string_view name, const Frame& frame, Color color,
                      std::string_view label, const Localizer& localize = {});

/// The mark that says "Ad".
void AddAdTag(SceneObject& parent, const Frame& frame, const Localizer& localize);

/// The creative's backdrop.
SpritePtr Gradient(const Creative& creative);

}  // namespace Services::House
