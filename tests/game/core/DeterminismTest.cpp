/*
 * Plays the same level several times and compares written traces, to prove that a run depends on
 * its seed alone and not on whether frames are rendered. Each playthrough starts the game, shoots,
 * records and quits, so no two are alive at once. The undrawn trace of seed 7 is the yardstick for
 * the others.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/people/People.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Orvane;
using Engine::Vec2;

/// A level drawn at random past the campaign, a few shots dragged across it, and everybody's place and
/// feeling written down at every frame.
class Determinism : public GameTest {
protected:
    std::string PlayThrough(std::uint64_t seed, bool drawn) {
        options.seed = seed;
        // A folder for each combination keeps the progress stored by one run from changing the
        // next.
        options.dataDir = folder.PathOf(fmt::format("data-{}-{}", seed, drawn));
        StartAt(41);
        Play();
        std::string trace = TheMap().Object().name;
        const Vec2 middle = app->World().screenSize * Vec2(0.5f, 0.55f);
        for (int shot = 0; shot < 5; ++shot) {
            // The five drags end 12 pixels to the left up to 12 to the right, in steps of 6, to
            // spread the shots.
            Drag(middle, middle + Vec2(6.0f * static_cast<float>(shot - 2), 4), 0.1f);
            for (int frame = 0; frame < 90; ++frame) {
                Step();
                if (drawn && frame % 15 == 0) app->Screenshot();
                for (const Engine::Ref<People>& person : TheMap().peoples) {
                    const Engine::Vec3 at = person->Object().Position();
                    trace +=
                        fmt::format("{:.4f},{:.4f},{};", at.x, at.z, static_cast<int>(person->currentState));
                }
            }
        }
        Quit();
        return trace;
    }
};

TEST_F(Determinism, TheSameSeedGivesTheSamePlaythroughDrawnOrNot) {
    const std::string undrawn = PlayThrough(7, false);
    // Without a hit the traces could agree although shots behave differently. The search matches
    // only a state of exactly 1, since the coordinates before it carry decimals.
    ASSERT_THAT(undrawn, testing::HasSubstr(",1;")) << "no shot found its mark";
    EXPECT_EQ(PlayThrough(7, true), undrawn);
    EXPECT_NE(PlayThrough(8, false), undrawn);
}

}  // namespace
}  // namespace Testing
