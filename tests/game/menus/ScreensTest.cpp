/*
 * Checks three pieces of the menus against a running game: the unlock progress on the win screen,
 * the skip button of test builds and the sliding mission panel. Each is a fixture with its own
 * parameters, and each reads the real menu objects after playing or tapping. The two animations
 * are sampled while they run as well as at their end, because a correct final state alone would
 * not show that they played.
 */
#include <gmock/gmock.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/menus/MenuGame.h"
#include "game/menus/MenuHome.h"
#include "game/menus/MenuUnlock.h"
#include "game/menus/MenuWin.h"
#include "game/missions/MissionManager.h"
#include "support/GameTest.h"
#include "zendra/core/ADataManager.h"

namespace {

using namespace Orvane;

struct Progress {
    int wonLevel;
    // Empty when nothing was forgotten. It must not be null, since its first character is read to
    // tell.
    const char* forgotten;  ///< An arrow whose unlock was not stored.
    const char* from;
    const char* to;
    // The arrow that must be held after the win; in some rows it was held before.
    const char* unlocked;
};

class UnlockPanel : public Testing::GameTest, public testing::WithParamInterface<Progress> {
protected:
    static std::string Percent() { return TheGame().menuWin->menuUnlock->tPercent->text; }
};

// The first two arrows come at level 1, then one at each of levels 3 and 5.
TEST_P(UnlockPanel, FillsFromThePreviousLevelsProgress) {
    const Progress& win = GetParam();
    StartAt(win.wonLevel);
    // This has to follow the start, because starting unlocks all arrows that are due and would
    // undo it.
    if (*win.forgotten) ADataManager::SetBool(DataManager::ARROW + std::string(win.forgotten), false);
    Play();
    TheGame().Win();
    Step();
    // One frame after the win the panel still shows the progress from before it.
    EXPECT_EQ(Percent(), win.from);
    RunFor(1.2f);
    EXPECT_EQ(Percent(), win.to);
    EXPECT_TRUE(OVBehaviour::DATAMANAGER->IsUnlockArrow(win.unlocked));
}

INSTANTIATE_TEST_SUITE_P(Screens, UnlockPanel,
                         testing::Values(Progress{1, "", "0%", "50%", "ArrowSad"},
                                         Progress{2, "", "50%", "100%", "ArrowAngry"},
                                         Progress{3, "", "0%", "50%", "ArrowAngry"},
                                         Progress{4, "", "50%", "100%", "ArrowVomit"},
                                         Progress{1, "ArrowSad", "100%", "100%", "ArrowSad"}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.wonLevel) +
                                    (*info.param.forgotten ? "WithALevelMateLeft" : "");
                         });

class SkipButton : public Testing::GameTest, public testing::WithParamInterface<bool> {};

TEST_P(SkipButton, IsOnTheHomeScreenOfTestBuildsOnlyAndWinsAtOnce) {
    options.isTestBuild = GetParam();
    StartAt(3);
    const Ref<Button>& skip = TheGame().menuHome->bSkipOptional;
    // The button may be absent or merely inactive in a store build; both count as not shown.
    ASSERT_EQ(skip && skip->Object().IsActiveInHierarchy(), GetParam());
    if (!GetParam()) return;
    Tap(*skip);
    EXPECT_EQ(TheGame().State(), Game::States::Win);
    EXPECT_EQ(OVBehaviour::DATAMANAGER->GetLevel(), 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, SkipButton, testing::Bool(),
                         [](const auto& info) { return info.param ? "TestBuild" : "StoreBuild"; });

class MissionPanel : public Testing::GameTest, public testing::WithParamInterface<Vec2> {
protected:
    static Rect Place() {
        return TheGame().menuGame->missionManager->Object().Get<RectTransform>().ScreenRect();
    }
};

// The panel slides out and back in canvas units, so it comes to rest in place in a resized window.
TEST_P(MissionPanel, SlidesBackToItsPlaceAfterTheWindowIsResized) {
    // The second mission keeps the level going after the first is completed, so the panel has a
    // reason to come back.
    PlayOn(R"({"id": "Chef", "at": [0, 20]}, {"id": "Nurse", "at": [3, 20]})",
           R"({"feeling": "Devil", "first": "Chef"}, {"feeling": "Angel", "first": "Nurse"})");
    app->World().screenSize = GetParam();
    Step();
    // Taken after the resize and one step of layout, as the place before it belongs to another
    // window size.
    const Rect resting = Place();
    Hit(PeopleID::Chef, ArrowType::Devil);
    float highest = 0;
    for (int frame = 0; frame < Testing::FramesIn(1.2f); ++frame) {
        Step();
        // The peak lies somewhere within the slide, so every frame is sampled. The lower edge is
        // what counts: once it is above the window's height, the whole panel is out of sight.
        highest = std::max(highest, Place().min.y);
    }
    EXPECT_GT(highest, GetParam().y) << "still on the screen at the height of the slide";
    EXPECT_NEAR(Place().min.y, resting.min.y, 0.5f);
    EXPECT_NEAR(Place().Center().x, resting.Center().x, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, MissionPanel, testing::Values(Vec2(1280, 720), Vec2(720, 1280)),
                         [](const auto& info) {
                             return info.param.x > info.param.y ? "Landscape" : "Portrait";
                         });

}  // namespace
