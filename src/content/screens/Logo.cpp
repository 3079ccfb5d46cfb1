/*
 * Builds the logo from single letters, with pictures in place of each letter o. Every letter gets
 * a tilt of its own and a Sway that differs from the others' in its lag, so they move as one wave,
 * while a PopIn on the root acts on the logo as a whole.
 */
#include "content/screens/ScreenBuilders.h"
#include "content/screens/Widgets.h"
#include "content/ui/PopIn.h"
#include "content/ui/Sway.h"

namespace Content::Screens {

using namespace Engine;
using namespace Ui;

namespace {

constexpr float WaveSeconds = 2.6f;

/// Tilts a letter, and lets a wave run through the word from left to right.
void Enliven(SceneObject& letter, float degrees, float rock) {
    // The lag grows with the letter's x, negative for the M at -330 and positive for the d at 385.
    // The letter must therefore have its place before this is called.
    const float lag = letter.LocalPosition().x / ReferenceSize.x;
    letter.SetLocalRotation(Euler(0, 0, degrees));
    letter.Add<Sway>(SwayMotion{.bob = 9, .rock = rock, .seconds = WaveSeconds, .lag = lag});
}

void AddLetter(SceneObject& logo, const char* letter, Vec2 place, float size, Color color, float degrees) {
    // The box is 1.6 times the font size, 432 for a size of 270, so boxes overlap and only the
    // places set the spacing.
    Text& text = AddLabel(logo, letter, At(Anchor::Center, place, size * 1.6f), letter, size, color);
    text.style.weight = 0.05f;
    text.style.outline = 0.055f;
    text.style.shadowOffset = {0, -0.055f};
    Enliven(text.Object(), degrees, 1.5f);
}

void AddRoundLetter(SceneObject& logo, SpritePtr sprite, Vec2 place, float side, float degrees) {
    Enliven(AddPicture(logo, "o", At(Anchor::Center, place, side), std::move(sprite)).Object(), degrees, 7);
}

}  // namespace

void AddLogo(SceneObject& screen) {
    SceneObject& logo = AddRect(screen, "Logo", At(Anchor::Top, {0, -520}, {1160, 640}));
    logo.Add<PopIn>();

    // A parent without size, there to turn the lower word as a whole. Its 4 degrees add to each
    // letter's own: the s ends at 7, the h at 2.
    SceneObject& lower = AddRect(logo, "Shot", At(Anchor::Center, {0, -130}, 0));
    lower.SetLocalRotation(Euler(0, 0, 4));
    AddPicture(lower, "Bow", At(Anchor::Center, {0, -20}, {1140, 380}), Art("LogoBow"));
    AddLetter(lower, "s", {-195, 5}, 270, White, 3);
    AddLetter(lower, "h", {-35, 5}, 270, White, -2);
    AddLetter(lower, "t", {320, 5}, 270, White, -3);
    AddRoundLetter(lower, Art("LogoHeart"), {160, -22}, 230, -4);

    AddLetter(logo, "M", {-330, 130}, 340, Palette::Highlight, 7);
    AddLetter(logo, "d", {385, 160}, 340, Palette::Highlight, -4);
    AddRoundLetter(logo, Sticker("😍"), {-62, 135}, 245, 8);
    AddRoundLetter(logo, Sticker("😡"), {163, 140}, 245, -8);
}

}  // namespace Content::Screens
