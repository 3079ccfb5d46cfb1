/*
 * Puts the game on a stored level, or on a level written in the test, by wrapping the hook
 * `options.beforeStart` and restarting. `PlayOn` assembles the JSON, `StartOn` adds the level's
 * replacement to the hook, and `StartAt` adds the level number for one restart. The other helpers
 * change the state or hit a person and then run a frame, so that the test sees the effect.
 */
#include "support/GameTest.h"

#include "content/levels/LevelFile.h"
#include "content/levels/LevelTemplate.h"
#include "content/scene/GameContent.h"
#include "game/core/DataManager.h"
#include "zendra/core/ADataManager.h"

namespace Testing {
namespace {

using namespace Orvane;

void ReplaceEveryLevel(const std::string& json) {
    const Content::GameContent& content = Content::LoadGameContent();
    const Content::Level level = Content::ReadLevel(Content::JsonField({"Test", json, "the test's level"}));
    // The same template goes under each index: three levels would give Maps/Map0 to Maps/Map2.
    for (std::size_t i = 0; i < content.levels.size(); ++i) {
        Resources::Add<MapTemplate>("Maps/Map" + std::to_string(i),
                                    MakeLevelTemplate("Test", level, content.catalogue));
    }
}

int CountBelow(const SceneObject& object, std::string_view name) {
    // The comparison adds 1 or 0, so the object that the count starts from is included.
    int count = object.name == name;
    for (const SceneObject* child : object.Children()) count += CountBelow(*child, name);
    return count;
}

}  // namespace

void GameTest::StartAt(int level) {
    const Action earlier = options.beforeStart;
    options.beforeStart = [earlier, level] {
        ADataManager::SetInt(DataManager::LEVEL, level);
        if (earlier) earlier();
    };
    Restart();
    // The number was for this restart alone. A later `Restart` leaves the stored level as play has
    // changed it, yet after `StartOn` it still replaces the levels, because that hook is the
    // `earlier` one here.
    options.beforeStart = earlier;
}

void GameTest::StartOn(std::string json, int level) {
    options.beforeStart = [earlier = options.beforeStart, json = std::move(json)] {
        if (earlier) earlier();
        ReplaceEveryLevel(json);
    };
    StartAt(level);
}

void GameTest::PlayOn(const std::string& people, const std::string& missions, const std::string& more) {
    StartOn(R"({"decor": "MapVille3", "people": [)" + people + R"(], "missions": [)" + missions + "]" +
            (more.empty() ? "" : ", " + more) + "}");
    Play();
}

void GameTest::Play() {
    TheGame().SetState(Game::States::Playing);
    Step();
}

void GameTest::Hit(PeopleID id, ArrowType feeling) {
    Person(id).ArrowHitSimple(feeling);
    Step();
}

std::string GameTest::ClipOf(PeopleID id) {
    return Person(id).PeopleAnimation->animator->StateName();
}

int GameTest::CountInLevel(std::string_view name) {
    return CountBelow(TheMap().Object(), name);
}

}  // namespace Testing
