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
#include "support/GameTest.h"
#include "zendra/core/OVManager.h"

namespace {

using namespace Orvane;
using States = Game::States;

class GameFlow : public Testing::GameTest {
protected:
    static DataManager& Progress() { return *OVBehaviour::DATAMANAGER; }
    static std::string MapName() { return TheMap().Object().name; }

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
    TheGame().Win();
    EXPECT_EQ(ShownScreens(), "home");

    Play();
    Play();
    EXPECT_EQ(ShownScreens(), "game");
    EXPECT_TRUE(OVBehaviour::OVMANAGER->HasGameStarted());
    const Ref<Map> firstTry = TheMap();
    Enter(States::Lose);
    EXPECT_EQ(ShownScreens(), "lose");
    EXPECT_FALSE(OVBehaviour::OVMANAGER->HasGameStarted());

    Enter(States::Home);
    EXPECT_FALSE(firstTry);
    EXPECT_EQ(MapName(), "Map0");
    Enter(States::Win);
    EXPECT_EQ(ShownScreens(), "win");
    EXPECT_THAT(heard, testing::ElementsAre(States::Playing, States::Lose, States::Home, States::Win));

    Restart();
    EXPECT_EQ(Prefs::GetInt("LEVEL1", 0), 2);
    EXPECT_EQ(MapName(), "Map1");
}

TEST_F(GameFlow, PastTheCampaignLevelsAreDrawnButNeverTheFirstOnes) {
    StartAt(1000);
    ResourcesManager& maps = *OVBehaviour::RESOURCESMANAGER;
    EXPECT_EQ(maps.GetMap(), maps.GetMap());
    std::set<std::string> drawn;
    for (int i = 0; i < 1000; ++i) {
        maps.mapLast = nullptr;
        drawn.insert(maps.GetMap()->level.name);
    }
    EXPECT_EQ(std::ssize(drawn), maps.numberMaps - Content::FirstReplayedMap);
    EXPECT_FALSE(drawn.contains("Map2"));
}

TEST_F(GameFlow, AnyStoredLevelIsPlayable) {
    StartAt(-7);
    EXPECT_EQ(MapName(), "Map0");
    EXPECT_EQ(Progress().PrevLevel(), 1);
    StartAt(INT_MAX);
    EXPECT_EQ(Progress().NextLevel(), INT_MAX);
}

TEST_F(GameFlow, ArrowsDueAreUnlockedAtStart) {
    StartAt(4);
    const UnlockManager& catalogue = *ThePlayer().unlockManager;
    EXPECT_EQ(catalogue.GetAbilityLastUnlocked()->arrowType, ArrowType::Angry);
    EXPECT_EQ(catalogue.GetAbilityFirstLock()->arrowType, ArrowType::Vomit);
    EXPECT_EQ(catalogue.GetConcreteAmmo(ArrowType::Default), nullptr);
    StartAt(Veteran);
    EXPECT_EQ(ThePlayer().unlockManager->GetAbilityFirstLock(), nullptr);
}

struct Whole : OVSingleton<Whole> {};
struct Alone : ISingleton<Alone> {};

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
    EXPECT_EQ(shared.ComponentCount(), 1);
    EXPECT_TRUE(Alone::Instance());
    EXPECT_EQ(FxDictionnary::Get("Vomit 1").name, "Vomit 1");
    EXPECT_THROW(FxDictionnary::Get("vomit"), std::out_of_range);
}

}  // namespace
