/*
 * Drives the whole game through its states and checks what the player sees, what is stored and
 * which level comes next. Most tests start at a stored level, move on by direct state changes or
 * real taps and drags, then read the screens and the managers. State changes get a few frames to
 * take effect before the results are read. The last test leaves the flow aside and checks how
 * duplicate singletons are removed.
 */
#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "content/levels/Campaign.h"
#include "engine/platform/Prefs.h"
#include "game/core/DataManager.h"
#include "game/core/FxDictionnary.h"
#include "game/core/ISingleton.h"
#include "game/core/OVSingleton.h"
#include "game/core/ResourcesManager.h"
#include "game/menus/MenuGame.h"
#include "game/menus/MenuHome.h"
#include "game/menus/MenuLose.h"
#include "game/menus/MenuWin.h"
#include "game/weapons/Bow.h"
#include "services/local/house/HouseScreens.h"
#include "support/GameTest.h"
#include "zendra/core/OVManager.h"

namespace {

using namespace Orvane;
using States = Game::States;

class GameFlow : public Testing::GameTest {
protected:
    static DataManager& Progress() { return *OVBehaviour::DATAMANAGER; }
    static std::string MapName() { return TheMap().Object().name; }

    // Names of all active screens are joined, so two screens open at once give a text such as
    // "homegame" and fail the comparison.
    static std::string ShownScreens() {
        const Game& game = TheGame();
        std::string shown;
        if (game.menuHome->Object().IsActive()) shown += "home";
        if (game.menuGame->Object().IsActive()) shown += "game";
        if (game.menuLose->Object().IsActive()) shown += "lose";
        if (game.menuWin->Object().IsActive()) shown += "win";
        return shown;
    }

    void Enter(States state) {
        TheGame().SetState(state);
        Step(2);
    }
};

TEST_F(GameFlow, ALossReplaysTheLevelAndAWinStoresTheNext) {
    StartAt(1);
    std::vector<States> heard;
    TheGame().onStateChange.Add([&](States state) { heard.push_back(state); });
    // A win on the home screen is ignored: the home screen stays, and the list of heard states
    // below starts with Playing.
    TheGame().Win();
    EXPECT_EQ(ShownScreens(), "home");

    Play();
    // Playing twice must not announce the state a second time.
    Play();
    EXPECT_EQ(ShownScreens(), "game");
    EXPECT_TRUE(OVBehaviour::OVMANAGER->HasGameStarted());
    const Ref<Map> firstTry = TheMap();
    Enter(States::Lose);
    EXPECT_EQ(ShownScreens(), "lose");
    EXPECT_FALSE(OVBehaviour::OVMANAGER->HasGameStarted());

    Enter(States::Home);
    // The old map is gone, so the reference to it reads as empty, while a new copy of the same
    // level stands in its place.
    EXPECT_FALSE(firstTry);
    EXPECT_EQ(MapName(), "Map0");
    Enter(States::Win);
    EXPECT_EQ(ShownScreens(), "win");
    EXPECT_THAT(heard, testing::ElementsAre(States::Playing, States::Lose, States::Home, States::Win));

    Restart();
    // Levels count from 1 and maps from 0, so stored level 2 brings up Map1 after the restart.
    EXPECT_EQ(Prefs::GetInt("LEVEL1", 0), 2);
    EXPECT_EQ(MapName(), "Map1");
}

// The player runs out of arrows, watches the lose screen's rewarded ad to its end and goes on where the level
// stood, with a full quiver.
TEST_F(GameFlow, TheLastArrowLosesAndARewardedAdContinuesTheLevel) {
    PlayOn(R"({"id": "Chef", "at": [0, 16]}, {"id": "Nurse", "at": [3, 18]})",
           R"({"feeling": "Love", "first": "Nurse"}, {"feeling": "Love", "first": "Chef"})",
           R"("arrows": 2)");
    // Completing the first of two missions gives the level some progress that the continued game
    // has to keep.
    Hit(PeopleID::Nurse, ArrowType::Love);
    ASSERT_EQ(TheMap().ActualMission, 1);

    // Both arrows go into the sky; the loss follows the last by four seconds.
    const Vec2 middle = Vec2(app->World().screenSize) / 2.0f;
    for (int arrow = 0; arrow < 2; ++arrow) {
        // The next arrow takes time to be nocked, and a drag before that would shoot nothing.
        // Waiting for the bow to be empty again proves that the arrow has left.
        ASSERT_TRUE(RunUntil([] { return ThePlayer().bow->NockedArrow() != nullptr; }));
        Drag(middle, middle - Vec2(0, 300));
        ASSERT_TRUE(RunUntil([] { return ThePlayer().bow->NockedArrow() == nullptr; }, 2));
    }
    EXPECT_EQ(TheMap().ArrowsLeft(), 0);
    // Together with the wait below, this places the loss between 3.8 and 4.2 seconds after the
    // last arrow left.
    RunFor(3.8f);
    EXPECT_EQ(TheGame().State(), States::Playing);
    ASSERT_TRUE(RunUntil([] { return TheGame().State() == States::Lose; }, 0.4f));
    EXPECT_EQ(ShownScreens(), "lose");

    Tap(*TheGame().menuLose->bMoreArrow);
    // The ad's screen is built while the game runs, so its close button is searched for by name in
    // every frame until it appears.
    const auto closeButton = [this]() -> Engine::Button* {
        for (Engine::Button* button : app->World().FindAll<Engine::Button>()) {
            if (button->Object().name == Services::House::ButtonName::Close) return button;
        }
        return nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return closeButton() != nullptr; }, Services::House::RewardedSeconds + 1));
    // The ad alone gives nothing yet; the level goes on only after it has been closed.
    EXPECT_EQ(TheGame().State(), States::Lose);
    Tap(*closeButton());
    Step(2);

    EXPECT_EQ(TheGame().State(), States::Playing);
    EXPECT_EQ(ShownScreens(), "game");
    EXPECT_EQ(TheMap().ActualMission, 1);
    EXPECT_EQ(TheMap().ArrowsLeft(), 2);
    EXPECT_NE(ThePlayer().bow->NockedArrow(), nullptr);
    Hit(PeopleID::Chef, ArrowType::Love);
    EXPECT_TRUE(RunUntil([] { return TheGame().State() == States::Win; }, 3.2f));
}

TEST_F(GameFlow, PastTheCampaignLevelsAreDrawnButNeverTheFirstOnes) {
    StartAt(1000);
    ResourcesManager& maps = *OVBehaviour::RESOURCESMANAGER;
    // A drawn map is remembered until it is cleared, so asking twice gives the same one. The loop
    // clears it to force a new draw each time.
    EXPECT_EQ(maps.GetMap(), maps.GetMap());
    std::set<std::string> drawn;
    for (int i = 0; i < 1000; ++i) {
        maps.mapLast = nullptr;
        drawn.insert(maps.GetMap()->level.name);
    }
    // The numbers agree only if every map from the first replayed one onwards came up at least
    // once in the 1000 draws.
    EXPECT_EQ(std::ssize(drawn), maps.numberMaps - Content::FirstReplayedMap);
    EXPECT_FALSE(drawn.contains("Map2"));
}

TEST_F(GameFlow, AnyStoredLevelIsPlayable) {
    // Levels below 1 are played as the first, and the previous level does not drop below 1 either.
    StartAt(-7);
    EXPECT_EQ(MapName(), "Map0");
    EXPECT_EQ(Progress().PrevLevel(), 1);
    StartAt(INT_MAX);
    // Adding one to the largest int would overflow, so the next level stays where it is.
    EXPECT_EQ(Progress().NextLevel(), INT_MAX);
}

TEST_F(GameFlow, ArrowsDueAreUnlockedAtStart) {
    StartAt(4);
    const UnlockManager& catalogue = *ThePlayer().unlockManager;
    // Level 4 lies between the arrow due at 3 and the one due at 5.
    EXPECT_EQ(catalogue.GetAbilityLastUnlocked()->arrowType, ArrowType::Angry);
    EXPECT_EQ(catalogue.GetAbilityFirstLock()->arrowType, ArrowType::Vomit);
    EXPECT_EQ(catalogue.GetConcreteAmmo(ArrowType::Default), nullptr);
    StartAt(Veteran);
    EXPECT_EQ(ThePlayer().unlockManager->GetAbilityFirstLock(), nullptr);
}

struct Whole : OVSingleton<Whole> {};
struct Alone : ISingleton<Alone> {};

// One kind of singleton destroys the whole object of a latecomer, the other only the surplus
// component. Which one a class derives from matters when its object carries other components.
TEST_F(GameFlow, ASecondSingletonRemovesItsObjectOrItself) {
    StartAt(1);
    World& world = app->World();
    const Whole& first = world.AddRoot("first").Add<Whole>();
    const Ref<SceneObject> duplicate = world.AddRoot("duplicate").Add<Whole>().Object();
    SceneObject& shared = world.AddRoot("shared");
    shared.Add<Alone>();
    shared.Add<Alone>();
    shared.Add<FxDictionnary>(std::vector<Template>{}, std::vector<Template>{});
    Step();

    EXPECT_EQ(Whole::Instance().Get(), &first);
    EXPECT_FALSE(duplicate);
    // Three components were added. The second Alone goes, and so does the dictionary, because the
    // game already has one, which still answers the lookup below.
    EXPECT_EQ(shared.ComponentCount(), 1);
    EXPECT_TRUE(Alone::Instance());
    EXPECT_EQ(FxDictionnary::Get("Vomit 1").name, "Vomit 1");
    // Names are looked up exactly, including case, and an unknown one throws instead of giving an
    // empty effect.
    EXPECT_THROW(FxDictionnary::Get("vomit"), std::out_of_range);
}

}  // namespace
