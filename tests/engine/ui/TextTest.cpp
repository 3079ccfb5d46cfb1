/*
 * Follows text from bytes to lines: UTF-8 and tags are parsed into letters, then laid out in a box
 * of given size. The layout tests go through one helper that leaves markup off and measure with
 * the installed fonts, so their expectations are relative to a measured word or to the box. The
 * last test checks that a font which cannot be found raises an error instead of being replaced.
 */
#include "engine/platform/AssetError.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

using TextTest = Testing::WorldTest;

TextLayout Set(std::string_view text, const TextStyle& style, Vec2 box) {
    return LayOut(ParseLetters(text, Markup::None), style, box);
}

TEST_F(TextTest, ReadsUtf8AndTags) {
    const struct {
        const char* text;
        Markup markup;
        const char* shown;
    } cases[] = {{"é Ж € 🎯", Markup::None, "é Ж € 🎯"},
                 {"a\x80z\xe2\x82", Markup::None, "a�z�"},
                 {"<b>a</b>", Markup::None, "<b>a</b>"},
                 {"<b>a</b><color=#ff0000>b</color>", Markup::Tags, "ab"},
                 {"1<2 <i></color><color=#red123>", Markup::Tags, "1<2 <i></color><color=#red123>"}};
    for (const auto& c : cases) {
        std::u32string codes;
        for (const Letter& letter : ParseLetters(c.text, c.markup)) codes += letter.code;
        EXPECT_EQ(EncodeUtf8(codes), c.shown);
    }

    const auto letters = ParseLetters("<color=#ff0000><b>a</b></color>b", Markup::Tags);
    EXPECT_TRUE(letters[0].bold && letters[0].color == Rgb(0xff0000));
    EXPECT_FALSE(letters[1].bold || letters[1].color);
}

TEST_F(TextTest, BreaksLinesBetweenWordsWhereItCan) {
    const float word = Set("мама", {}, {1000, 100}).bounds.Size().x;
    // Two words and a space fit into 2.5 word widths but not into 1.9, where each word gets its
    // own line.
    EXPECT_EQ(Set("мама мама мама", {}, {word * 2.5f, 100}).lineCount, 2);
    EXPECT_EQ(Set("мама мама мама", {}, {word * 1.9f, 100}).lineCount, 3);
    EXPECT_EQ(Set("мама мама\nмама", {.wrap = false}, {word, 100}).lineCount, 2);
    // With no room at all every letter takes a line of its own, so the layout still ends.
    EXPECT_EQ(Set("мама", {}, {0, 100}).lineCount, 4);
    EXPECT_EQ(Set("", {}, {100, 100}).lineCount, 0);
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordOrOverflow) {
    const TextStyle style{.size = 60, .align = HorizontalAlign::Right, .shrinkToFit = true};
    // Shrinking is only a limit: a word that fits keeps its full size and is not enlarged to fill
    // the box.
    EXPECT_EQ(Set("OK", style, {300, 200}).fontSize, 60);

    const TextLayout word = Set("Einstellungen", style, {300, 200});
    EXPECT_EQ(word.lineCount, 1);
    EXPECT_FLOAT_EQ(word.bounds.max.x, 300);
    // The left edge must come within 20 units of the box's edge, so the word is shrunk no further
    // than about needed.
    EXPECT_NEAR(word.bounds.min.x, 10, 10);

    EXPECT_LE(Set("one two three four five six seven", style, {300, 80}).bounds.Size().y, 80);
}

TEST_F(TextTest, AMissingFontNamesItsPackage) {
    EXPECT_NO_THROW(Fonts::CheckInstalled());
    try {
        Fonts::Locate({"No Such Family", "Bold", "fonts-example"});
        FAIL() << "another font stood in";
    } catch (const AssetError& error) {
        EXPECT_TRUE(std::string_view(error.what()).ends_with("fonts-example"));
    }
}

}  // namespace
}  // namespace Engine
