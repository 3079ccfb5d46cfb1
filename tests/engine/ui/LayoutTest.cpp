/*
 * Checks where rectangles end up, from anchors and offsets through parent transforms and the
 * canvas scale to the pixels on screen, and how a grid arranges its children. Positions are read
 * straight after a change of screen size or scaler, without a step in between, so they must follow
 * at once. The grid is the exception here: its result is read after a step.
 */
#include "CanvasTest.h"
#include "engine/ui/GridLayout.h"

namespace Engine {
namespace {

using UiLayoutTest = Testing::CanvasTest;

TEST_F(UiLayoutTest, AnchorsPivotsAndOffsetsPlaceARectangle) {
    auto& bar = canvas.AddChild("Bar").Add<RectTransform>();
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.pivot = {0, 1};
    bar.SetOffsetMin({20, -100});
    bar.SetOffsetMax({-40, -10});
    // The bar is stretched along the top edge: 400 - 20 - 40 = 340 wide and 100 - 10 = 90 high.
    // Its pivot is the top left corner, at 800 - 10 = 790.
    EXPECT_TRUE(IsAt(bar.Size(), {340, 90}));
    EXPECT_TRUE(IsAt(bar.CanvasPosition(), {20, 790}));
    EXPECT_TRUE(IsAt(bar.ScreenRect().min, {10, 350}));
    EXPECT_TRUE(IsAt(bar.ScreenRect().max, {180, 395}));

    // The width now gives a scale of 1 and the canvas is 400 units high, so the top edge lies at
    // 400 - 10 = 390.
    world.screenSize = {400, 400};
    EXPECT_TRUE(IsAt(bar.ScreenPosition(), {20, 390}));
}

TEST_F(UiLayoutTest, AParentsScaleAndTurnCarryItsChildren) {
    SceneObject& parent = AddBox(canvas, {0, 0}, {100, 100});
    parent.SetLocalScale(2);
    parent.SetLocalRotation(Euler(0, 0, 90));
    auto& child = AddBox(parent, {30, 0}, {10, 10}).Get<RectTransform>();
    // 30 units doubled make 60, the quarter turn points them upwards, and at half scale they are
    // 30 pixels above the middle.
    EXPECT_TRUE(IsAt(child.ScreenPosition(), {100, 230}));
}

TEST_F(UiLayoutTest, TheScalerMatchesOrFits) {
    const struct {
        ScaleMode mode;
        float match;
        Vec2 screen;
        float scale;
    } cases[] = {{ScaleMode::Match, 0, {1600, 800}, 4},
                 {ScaleMode::Match, 1, {1600, 800}, 1},
                 {ScaleMode::Match, 0.5f, {1600, 800}, 2},
                 {ScaleMode::Fit, 0, {200, 200}, 0.25f},
                 {ScaleMode::Fit, 1, {200, 2000}, 0.5f}};
    auto& scaler = canvas.Get<CanvasScaler>();
    for (const auto& c : cases) {
        scaler.mode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        world.screenSize = c.screen;
        EXPECT_FLOAT_EQ(canvas.Get<Canvas>().ScaleFactor(), c.scale);
    }
}

TEST_F(UiLayoutTest, AGridPlacesEntriesAddedLaterAndSkipsHiddenOnes) {
    SceneObject& list = AddBox(canvas, {0, 0}, {0, 0});
    auto& grid = list.Add<GridLayout>();
    grid.cellSize = {100, 40};
    grid.spacing = {20, 10};
    grid.columns = 2;
    for (int i = 0; i < 4; ++i) AddBox(list, {0, 0}, {1, 1}).SetActive(i != 1);
    Step();

    const auto place = [&](int index) { return list.Child(index).Get<RectTransform>().CanvasPosition(); };
    // Three visible entries make two rows: 2 * 100 + 20 wide and 2 * 40 + 10 high. The hidden
    // entry takes no cell, so entry 2 stands beside entry 0, and the lone entry of the last row is
    // centred at 200.
    EXPECT_TRUE(IsAt(list.Get<RectTransform>().Size(), {220, 90}));
    EXPECT_TRUE(IsAt(place(0), {140, 425}));
    EXPECT_TRUE(IsAt(place(2), {260, 425}));
    EXPECT_TRUE(IsAt(place(3), {200, 375}));
}

}  // namespace
}  // namespace Engine
