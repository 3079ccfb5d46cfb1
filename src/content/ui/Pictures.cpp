/*
 * Draws the glossy surfaces of the interface from SVG templates and puts sprites on new objects. A
 * template holds named placeholders; Painted fills them with the colours of a Tone and hands the
 * finished text to Sprites::FromSvg. One drawing thus serves every tone. Icons are loaded by path
 * instead, and both kinds of sprite reach the screen through AddImage or AddPicture.
 */
#include "content/ui/Pictures.h"

#include <fmt/format.h>

#include "engine/ui/Sprites.h"

namespace Content::Ui {

using namespace Engine;

namespace {

// Painted back to front: shadow, ink outline, lip, face, gloss and glint. Lip and face both start
// at y 10, but the face is 148 high against 168, which leaves 20 units of lip showing below it.
constexpr std::string_view Slab = R"svg(<svg width="200" height="200" data-border="70 84 70 66">{shading}
<rect x="2" y="16" width="196" height="182" rx="62" fill="{ink}" opacity=".28"/>
<rect x="2" y="2" width="196" height="184" rx="60" fill="{ink}"/>
<rect x="10" y="10" width="180" height="168" rx="52" fill="{lip}"/>
<rect x="10" y="10" width="180" height="148" rx="52" fill="url(#face)"/>
<path d="M19 64Q19 18 64 18H136Q181 18 181 64Q181 84 160 84H40Q19 84 19 64Z" fill="url(#gloss)"/>
<path d="M29 52Q33 33 52 29" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".85"/>
</svg>)svg";

// Lip and face share their top at 10.5, while the face ends at 166.5 and the lip at 183.5, so 17
// units of lip show.
constexpr std::string_view Disc = R"svg(<svg width="200" height="200">{shading}
<circle cx="100" cy="106" r="92" fill="{ink}" opacity=".28"/>
<circle cx="100" cy="97" r="95" fill="{ink}"/>
<circle cx="100" cy="97" r="86.5" fill="{lip}"/>
<ellipse cx="100" cy="88.5" rx="85" ry="78" fill="url(#face)"/>
<ellipse cx="100" cy="60" rx="64" ry="42" fill="url(#gloss)"/>
<path d="M37 62Q44 43 62 33" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".85"/>
</svg>)svg";

// Uses flat colours and no {shading}: a light band 12 units wide surrounds the base colour, and
// the lip shows below.
constexpr std::string_view Card = R"svg(<svg width="280" height="300" data-border="110 140 110 110">
<rect x="2" y="26" width="276" height="272" rx="98" fill="{ink}" opacity=".28"/>
<rect x="2" y="2" width="276" height="276" rx="96" fill="{ink}"/>
<rect x="12" y="12" width="256" height="256" rx="86" fill="{lip}"/>
<rect x="12" y="12" width="256" height="230" rx="86" fill="{light}"/>
<rect x="24" y="24" width="232" height="208" rx="74" fill="{base}"/>
</svg>)svg";

// Its two {} are filled by position, first light and then base. The face reaches the base colour
// at 75% of its height and keeps it from there down.
constexpr std::string_view Shading = R"svg(<defs>
<linearGradient id="face" x1="0%" y1="0%" x2="0%" y2="100%">
<stop offset="0%" stop-color="{}"/><stop offset="75%" stop-color="{}"/></linearGradient>
<linearGradient id="gloss" x1="0%" y1="0%" x2="0%" y2="100%">
<stop offset="0%" stop-color="#fff" stop-opacity=".4"/><stop offset="100%" stop-color="#fff" stop-opacity=".08"/>
</linearGradient></defs>)svg";

// Alpha is dropped, so any transparency has to come from the template's opacity attributes. Two
// digits per channel keep leading zeros: a channel of 5 gives "05".
std::string Hex(Color color) {
    const Pixel pixel = ToPixel(color);
    return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

SpritePtr Painted(std::string_view drawing, const Tone& tone) {
    const std::string light = Hex(tone.light);
    const std::string base = Hex(tone.base);
    // The shading is formatted on its own first, because placeholders inside an inserted argument
    // are not expanded. A template may leave out arguments it does not need, as Card does with the
    // shading.
    return Sprites::FromSvg(fmt::format(fmt::runtime(drawing), fmt::arg("ink", Hex(Palette::Ink)),
                                        fmt::arg("light", light), fmt::arg("base", base),
                                        fmt::arg("lip", Hex(tone.lip)),
                                        fmt::arg("shading", fmt::format(Shading, light, base))));
}

}  // namespace

SpritePtr Icon(std::string_view name) {
    return Sprites::Load(fmt::format("Sprites/Icons/{}", name));
}

SpritePtr SlabSprite(const Tone& tone) {
    return Painted(Slab, tone);
}

SpritePtr DiscSprite(const Tone& tone) {
    return Painted(Disc, tone);
}

SpritePtr CardSprite() {
    return Painted(Card, Tones::Cream);
}

// The sprite may be null, as for the backdrop, which is drawn by colour alone.
Image& AddImage(SceneObject& parent, std::string name, const Box& box, SpritePtr sprite, Color color) {
    auto& image = AddRect(parent, std::move(name), box).Add<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Image& AddPicture(SceneObject& parent, std::string name, const Box& box, SpritePtr sprite) {
    Image& image = AddImage(parent, std::move(name), box, std::move(sprite));
    image.preserveAspect = true;
    return image;
}

}  // namespace Content::Ui
