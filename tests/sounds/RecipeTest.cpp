/*
 * Parses sound recipes from JSON text and renders them to samples. Faulty recipes must be refused
 * with the file and the path of the field; good ones are judged by length, silence, pitch and
 * repeatability.
 */
#include <gmock/gmock.h>

#include "sounds/Render.h"

namespace Sounds {
namespace {

TEST(RecipeTest, AFaultNamesItsFileAndField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"layers": [)", ""},
        {R"({})", "layers: missing"},
        {R"({"layers": [{}], "rom": 1})", "rom: unknown field"},
        {R"({"layers": [{}, {"pich": 1}]})", "layers[1].pich: unknown field"},
        {R"({"layers": [{"pitch": []}]})", "layers[0].pitch: expected a list"},
        {R"({"layers": [{"seconds": 1e9}]})", "layers[0].seconds: expected a number"},
        {R"({"defaults": {"wave": "kazoo"}, "layers": [{}]})", "defaults.wave: unknown wave"},
        {R"({"variants": [[{}], [{"say": [["za", 1, 0]]}]]})", "variants[1][0].say[0][0]: no sound"},
        {R"({"layers": [{"say": [["hm", 1, 0]]}]})", "layers[0].say[0][0]: a syllable needs a vowel"},
    };
    // Only the start of the message is compared, so an empty expectation checks just the file
    // name.
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { ParseRecipes("Bad.json", fault.first); },
                    testing::ThrowsMessage<RecipeError>(testing::StartsWith("Bad.json: " + fault.second)));
    }
}

// Counts the upward crossings of zero, one for each cycle of a plain tone. The sample before the
// first is read too, so `from` must lie past the start.
int CyclesBetween(const Signal& signal, float from, float to) {
    int cycles = 0;
    for (std::size_t i = SampleCount(from); i < SampleCount(to); ++i)
        cycles += signal[i - 1] < 0 && signal[i] >= 0;
    return cycles;
}

TEST(RecipeTest, NotesSoundAtTheirTimeAndPitch) {
    // With a step of 0.3 s the first note starts at 0, the rest at 0.3 and the second note at 0.6.
    // Twelve semitones double 500 Hz to 1000, so 0.1 s holds 50 and then 100 cycles.
    const auto recipes = ParseRecipes("some/Tune.json", R"({
        "defaults": {"pitch": 500, "step": 0.3},
        "variants": [[{"notes": [0, null, 12]}]]})");
    ASSERT_EQ(recipes.size(), 1U);
    EXPECT_EQ(recipes[0].name, "Tune1");

    const Signal tune = Render(recipes[0]);
    ASSERT_NEAR(TimeOf(tune.size()), 0.8f, 0.02f);
    EXPECT_NEAR(CyclesBetween(tune, 0.05f, 0.15f), 50, 1);
    EXPECT_NEAR(tune[SampleCount(0.4f)], 0, 1e-4f);
    EXPECT_NEAR(CyclesBetween(tune, 0.65f, 0.75f), 100, 1);
}

TEST(RecipeTest, NoiseAndVoicesRenderTheSameEveryTime) {
    const Recipe recipe =
        ParseRecipes("Huff.json", R"({"layers": [{"wave": "noise"}, {"say": [["ha", 0.2, [0, 5]]]}]})").at(0);
    // Samples are compared exactly, so noise has to come from a repeatable sequence.
    EXPECT_EQ(Render(recipe), Render(recipe));
}

}  // namespace
}  // namespace Sounds
