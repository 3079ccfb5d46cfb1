/*
 * Checks the small helpers for numbers, texts, lists, colours, eases, materials, rectangles and
 * jumps, mostly at their edges. The pure functions are compared with fixed results. Those that act
 * on scene objects get a few objects in a bare world, and game time is run where a fade or jump
 * needs it.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "game/core/MissionScriptable.h"
#include "game/utils/JsonUtilityArray.h"
#include "game/utils/OVTransformExtensions.h"
#include "game/utils/OvArrayExtensions.h"
#include "game/utils/OvNumberExtensions.h"
#include "game/utils/OvObjectExtensions.h"
#include "game/utils/OvRectTransformExtensions.h"
#include "game/utils/OvRendererExtensions.h"
#include "game/utils/OvStringExtensions.h"
#include "game/utils/OvTextureExtensions.h"
#include "game/utils/TransformHelper.h"
#include "game/utils/UtilsEase.h"
#include "support/WorldTest.h"

namespace {

using namespace Orvane;
using testing::ElementsAre;
using Extensions = Testing::WorldTest;

TEST_F(Extensions, FormatNumbersAndTexts) {
    using namespace OvIntegerExtensions;
    using namespace OvStringExtensions;
    // Digits are cut off, not rounded: 125.9 seconds give 02:05 and 999,999 gives 999.9K, where
    // rounding would give 1000K. INT_MIN is included because its positive counterpart does not fit
    // in an int.
    const std::pair<std::string, const char*> cases[]{
        {OvFloatExtensions::ToStringTime(125.9f), "02:05"},
        {ToStringWithSuffix(999), "999"},
        {ToStringWithSuffix(999'999), "999.9K"},
        {ToStringWithSuffix(3'000'000), "3M"},
        {ToStringWithSuffix(INT_MIN), "-2.1B"},
        {ToDisplay(9'999), "9999"},
        {ToCapitalize("love"), "Love"},
        {AddSpacesToSentence("OVManager HasID"), "OV Manager Has ID"},
        {ToCamelCase(" Break up_mission"), "breakUpMission"},
        {EnumToString(MissionSpecialType::BreakUpMission), "Break Up Mission"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    // Each digit of the short form counts twice, so f80 becomes ff8800. In the eight-digit form
    // the last pair is the opacity, here 0.
    EXPECT_EQ(OvStringExtensions::ToColor("#f80"), Rgb(0xff8800));
    EXPECT_EQ(OvStringExtensions::ToColor("#10203000"), Rgb(0x102030, 0));
    // Malformed colours give an empty result and do not throw. The cases cover a missing hash,
    // wrong lengths and a digit that is not hexadecimal.
    for (const char* bad : {"", "#", "f80", "#12345", "#12345g"})
        EXPECT_FALSE(OvStringExtensions::ToColor(bad)) << bad;
}

TEST_F(Extensions, ShuffleShortenAndSerialiseLists) {
    const std::vector numbers{1, 2, 3, 4};
    EXPECT_THAT(OvArrayExtensions::Random(numbers), testing::UnorderedElementsAreArray(numbers));
    // Index 3 is the last valid one of four; index 4, equal to the size, must throw. The source
    // list is const, so the shortened list is a new one.
    EXPECT_THAT(OvArrayExtensions::RemoveAt(numbers, 3), ElementsAre(1, 2, 3));
    EXPECT_THROW(OvArrayExtensions::RemoveAt(numbers, 4), std::out_of_range);

    Component& on = world.AddRoot("on").Add<Component>();
    Component& off = world.AddRoot("off").Add<Component>();
    off.SetEnabled(false);
    EXPECT_THAT(OvArrayExtensions::RemoveDisable(std::vector{&off, &on}), ElementsAre(&on));

    EXPECT_EQ(JsonUtilityArray::ToJson(numbers), "[1,2,3,4]");
    EXPECT_EQ(JsonUtilityArray::FromJson<int>("[1,2,3,4]"), numbers);
    // A valid list followed by further text must be rejected as a whole, not read as its first
    // part.
    EXPECT_ANY_THROW(JsonUtilityArray::FromJson<int>(R"([1], "data": [2])"));
}

TEST_F(Extensions, EasesFollowTheirPolynomials) {
    // The expected values are 0.51, 0.92 and 0.015625. The last is 16 * t^5 at t = 0.25, which is
    // 16/1024.
    EXPECT_FLOAT_EQ(UtilsEase::OutQuad(0.3f), 0.3f * (2 - 0.3f));
    EXPECT_FLOAT_EQ(UtilsEase::InOutQuad(0.8f), (4 - 2 * 0.8f) * 0.8f - 1);
    EXPECT_FLOAT_EQ(UtilsEase::InOutQuint(0.25f), 16.0f / 1024);
}

TEST_F(Extensions, ChangingACopyLeavesWhatItWasSharedWith) {
    const Sprite original{std::make_shared<Texture>(Bitmap(2, 2, ToPixel(White)))};
    const auto copy = OvTexture2DExtensions::Duplicate(*OvSpriteExtensions::Duplicate(original)->texture);
    OvTexture2DExtensions::ReplaceColor(*copy, White, Transparent);
    // The replaced pixel must equal an all-zero Pixel, so the colour channels are cleared along
    // with the opacity.
    EXPECT_EQ(copy->Pixels().At(1, 1), Pixel{});
    EXPECT_EQ(original.texture->Pixels().At(1, 1), ToPixel(White));

    SceneObject& root = world.AddRoot("root");
    auto& faded = root.AddChild("Leg 1").Add<MeshRenderer>();
    auto& untouched = root.AddChild("Body").AddChild("Leg 2").Add<MeshRenderer>();
    // Both renderers are given the same material, so fading one leg shows whether the change leaks
    // to the other.
    OvObjectExtensions::ChangeAllMaterial(root, LitMaterial());
    // The search goes below direct children, as Leg 2 sits under Body.
    EXPECT_THAT(OvObjectExtensions::FindChildrenByPrefix(root, "Leg"),
                ElementsAre(&faded.Object(), &untouched.Object()));
    OvObjectExtensions::FadeAll(faded.Object(), 0.25f, 0.1f);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(OvRendererExtensions::GetOpacity(faded), 0.25f);
    EXPECT_FLOAT_EQ(OvRendererExtensions::GetOpacity(untouched), 1);
}

TEST_F(Extensions, MarginsAreMeasuredInward) {
    using namespace OvRectTransformExtensions;
    RectTransform& rect = OvObjectExtensions::AddChildRect(world.AddRoot("root"), "rect", {5, 5});
    SetLeft(rect, -10);
    SetRight(rect, -30);
    SetBottom(rect, -1);
    SetTop(rect, -2);
    // Negative margins push the edges outward: 10 + 30 gives the width 40 and 1 + 2 the height 3.
    // Nothing remains of the initial 5 by 5.
    EXPECT_EQ(rect.Size(), Vec2(40, 3));
}

TEST_F(Extensions, ADynamicJumpFollowsItsTarget) {
    SceneObject& jumper = world.AddRoot("jumper");
    SceneObject& target = world.AddRoot("target");
    bool landed = false;
    // The curve 4t(1 - t) peaks at 1 when t is 0.5, so with height 2 and duration 1 the jumper is
    // 2 units up after half a second.
    TransformHelper::DynamicDoJump(
        jumper.Add<Component>(), jumper, target, Axis::Right, [](float t) { return 4 * t * (1 - t); }, 2, 1,
        [&] { landed = true; });
    RunFor(0.5f);
    EXPECT_NEAR(jumper.Position().y, 2, 0.05f);
    // The target moves in mid-jump. The landing point is its new position plus the offset
    // Axis::Right, which gives (1, 0, 6).
    target.SetPosition({0, 0, 6});
    RunFor(0.6f);
    EXPECT_TRUE(landed);
    EXPECT_TRUE(Testing::IsNear(jumper.Position(), {1, 0, 6}, 0.2f));
    EXPECT_TRUE(Testing::IsNear(OVTransformExtensions::ResetWorldTransform(jumper).Position(), Origin));
}

}  // namespace
