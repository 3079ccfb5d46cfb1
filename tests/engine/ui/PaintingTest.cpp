/*
 * Renders images, groups and text over a blue canvas and samples single points of the picture, so
 * each sample shows either the drawn colour or the blue behind it. Draw must be called after a
 * change and before Shows, which only reads the last frame taken. The test of text caching looks
 * at no pixels: it collects the overlay's batches and compares the identity of the front texture.
 */
#include "CanvasTest.h"
#include "engine/platform/AssetError.h"
#include "engine/render/Overlay.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "support/Screenshot.h"

namespace Engine {
namespace {

constexpr Color Red = Rgb(0xff0000);
constexpr Color Blue = Rgb(0x0000ff);

/// Draws over a blue canvas.
class UiPaintingTest : public Testing::CanvasTest {
protected:
    Testing::Screenshots screenshots{1};
    Bitmap frame;

    UiPaintingTest() { canvas.Add<Image>().color = Blue; }

    void Draw() { frame = screenshots.Take(); }

    /// `place` is in canvas units from the middle.
    testing::AssertionResult Shows(Vec2 place, Color expected) const {
        // At half scale a place in units is half as many pixels from the middle, so screen size
        // and place can be added before the division.
        return Testing::IsNear(Testing::ColorAt(frame, (world.screenSize + place) / 2.0f), expected, 0.05f);
    }

    // Each call raises the event that fills an overlay, as one more painting pass without a
    // screenshot. The last batch is the one in front.
    static TexturePtr FrontTexture() {
        Overlay overlay;
        Overlay::Filling().Raise(overlay);
        return overlay.Batches().back().texture;
    }
};

TEST_F(UiPaintingTest, ASlicedImageKeepsItsCornersAndFillsFromOneSide) {
    auto& image = AddBox(canvas, {0, 0}, {360, 200}).Add<Image>();
    image.sprite = Sprites::RoundedRect(40);
    image.color = Red;
    image.SetFillAmount(0.75f);
    Draw();
    // Four units from both edges is outside a corner of radius 40, while 40 units along the edge
    // the rounding has ended.
    EXPECT_TRUE(Shows({-176, 96}, Blue));
    EXPECT_TRUE(Shows({-140, 92}, Red));
    // Three quarters of 360 is 270, counted from the left edge at -180, so the fill ends at 90.
    EXPECT_TRUE(Shows({84, 0}, Red));
    EXPECT_TRUE(Shows({96, 0}, Blue));

    image.fillDirection = FillDirection::Up;
    Draw();
    // Filled upwards, 150 of the 200 units are covered from -100, and the edge lies at 50.
    EXPECT_TRUE(Shows({96, 44}, Red));
    EXPECT_TRUE(Shows({96, 56}, Blue));
}

TEST_F(UiPaintingTest, GroupsAndClipsReachTheirDescendantsOnly) {
    SceneObject& group = AddBox(canvas, {0, 0}, {100, 100});
    group.Add<CanvasGroup>().alpha = 0.5f;
    group.Add<RectClip>();
    AddBox(group, {0, 0}, {300, 300}).Add<Image>().color = Red;
    AddBox(canvas, {0, 300}, {50, 50}).Add<Image>().color = Red;
    Draw();
    // Half red over blue inside the clip, whose edge is at 50. The box at 300 is no child of the
    // group and stays fully red.
    EXPECT_TRUE(Shows({40, 0}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows({60, 0}, Blue));
    EXPECT_TRUE(Shows({0, 300}, Red));
}

TEST_F(UiPaintingTest, SvgAndEmojiAreUprightAndKeepTheirProportions) {
    auto& image = AddBox(canvas, {0, 0}, {400, 200}).Add<Image>();
    image.preserveAspect = true;
    image.sprite =
        Sprites::FromSvg(R"(<svg viewBox="0 0 10 10"><rect width="10" height="5" fill="red"/></svg>)");
    Draw();
    // The square drawing fits the box's height, so it covers 100 units to each side. Only its
    // upper half is painted; the rest is transparent.
    EXPECT_TRUE(Shows({90, 50}, Red));
    EXPECT_TRUE(Shows({110, 50}, Blue));
    EXPECT_TRUE(Shows({90, -50}, Blue));

    image.sprite = Sprites::Emoji("🇵🇱");
    Draw();
    // Rows of the bitmap count from the top, so 185 is above the middle. The flag is white over
    // red, which the green channel tells apart.
    EXPECT_GT(frame.At(100, 185).g, 200);
    EXPECT_LT(frame.At(100, 215).g, 80);

    EXPECT_THROW(Sprites::FromSvg("not a drawing"), AssetError);
    EXPECT_THROW(Sprites::Load("Sprites/Nothing"), AssetError);
}

TEST_F(UiPaintingTest, TextIsCentredInItsOutline) {
    auto& text = AddBox(canvas, {0, 0}, {300, 300}).Add<Text>();
    text.text = "I";
    text.style = {.size = 200, .outline = 0.1f, .outlineColor = Red};
    Draw();
    // Mirrored samples catch a glyph that is off centre: it would miss on one side.
    for (const float side : {-1.0f, 1.0f}) {
        EXPECT_TRUE(Shows({0, side * 64}, White));
        EXPECT_TRUE(Shows({side * 20, 0}, Red));
        EXPECT_TRUE(Shows({side * 40, 0}, Blue));
    }
}

TEST_F(UiPaintingTest, TextIsRasterisedAgainOnlyWhenItWouldLookDifferent) {
    auto& text = AddBox(canvas, {0, 0}, {300, 100}).Add<Text>();
    text.text = "Level";
    const TexturePtr first = FrontTexture();
    // While the scale keeps changing, the old texture is stretched instead of being made anew, and
    // alpha alone never needs new pixels.
    for (float scale = 0.1f; scale < 2; scale += 0.05f) {
        text.Object().SetLocalScale(scale);
        text.color.a = scale / 2;
        EXPECT_EQ(FrontTexture(), first);
    }

    // After enough passes at an unchanged scale the text is rasterised for its real size. The
    // first texture was made at scale 1 and the loop ended near 1.95, hence the factor of 1.8.
    for (int i = 0; i < 30; ++i) FrontTexture();
    const TexturePtr settled = FrontTexture();
    EXPECT_GT(settled->Width(), first->Width() * 1.8);

    text.text = "Level 2";
    EXPECT_GT(FrontTexture()->Width(), settled->Width());
}

}  // namespace
}  // namespace Engine
