/*
 * Builds the banner: a gradient strip along the bottom of its own canvas, with an emoji, two lines
 * of text and an ad tag, where a press on the strip runs onClicked.
 */
#include "engine/ui/RectTransform.h"
#include "services/local/house/HouseStyle.h"

namespace Services::House {

SceneObject& OpenBanner(const Creative& creative, const Localizer& localize, Action onClicked) {
    constexpr float Height = 190;
    SceneObject& canvas = OpenCanvas("HouseBannerCanvas", Depth::Banner, {1248, 2688});

    SceneObject& strip = AddFrame(canvas, ButtonName::Banner, {{0, Height / 2}, {0, Height}, {0, 0}});
    // AddFrame sets both anchors to the left edge; moving the right one over, with a width of 0,
    // makes the strip as wide as the canvas.
    strip.Get<RectTransform>().anchorMax.x = 1;
    AddImage(strip, Gradient(creative));
    strip.Add<Button>().onClick.Add(std::move(onClicked));

    AddEmoji(strip, creative.hero, {-510, 0}, 144);
    for (Text* text : {&AddText(strip, creative.headline, {{0, 32}, {820, 84}}, 64, White, localize),
                       &AddText(strip, creative.line, {{0, -42}, {820, 60}}, 42, White, localize)}) {
        text->style.align = HorizontalAlign::Left;
        text->style.wrap = false;
        text->style.weight = 0.03f;
        text->style.shadowOffset = {0, -0.07f};
        text->style.shadowColor = Ink.WithAlpha(0.5f);
    }
    AddAdTag(strip, {{525, 0}, {140, 68}}, localize);
    return canvas;
}

}  // namespace Services::House
