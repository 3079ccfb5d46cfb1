/*
 * Starts from one small level that reads and checks without complaint, breaks it with a JSON merge
 * patch, and expects the error to begin with the file name and the path of the field at fault.
 * Patched makes the broken text, and Complaint turns the thrown AssetError into a string, so that
 * a table of cases can compare it.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/levels/LevelCheck.h"
#include "content/levels/LevelFile.h"
#include "content/scene/GameContent.h"
#include "support/GameTest.h"

namespace {

using namespace Content;
using LevelFile = Testing::GameTest;

constexpr const char* Sound = R"({
    "decor": "Beach", "help": "Help", "essential": ["Love"],
    "missions": [{"feeling": "Love", "first": "Chef"}],
    "people": [{"id": "Chef", "at": [0, 15]}, {"id": "Nurse", "at": [2, 15], "roam": true}]})";

// Gives the message of the AssetError that reading or checking throws, or an empty string when
// both succeed. Any other exception passes through and fails the test.
std::string Complaint(const std::string& text, int number = 5) {
    try {
        const JsonField file({"Map", text, "Map.json"});
        CheckLevel(ReadLevel(file), number, LoadGameContent().catalogue, file);
    } catch (const Engine::AssetError& error) {
        return error.what();
    }
    return "";
}

// A merge patch replaces arrays whole and deletes a member given as null, so {"help": null} leaves
// a level without help, and a patch to missions has to spell out every mission it wants.
std::string Patched(const char* patch) {
    auto level = nlohmann::json::parse(Sound);
    level.merge_patch(nlohmann::json::parse(patch));
    return level.dump();
}

TEST_F(LevelFile, EachBrokenRuleIsOneLineNamingTheFileAndTheField) {
    Start();
    // The unpatched level must pass first, or the cases below might be reporting a fault of its
    // own.
    EXPECT_EQ(Complaint(Sound), "");
    EXPECT_THAT(Complaint("{"), testing::StartsWith("Map.json: is not JSON"));
    EXPECT_THAT(Complaint(Patched(R"({"arrows": 9})"), 3), testing::StartsWith("Map.json: arrows: "));

    const std::pair<const char*, std::string> cases[]{
        {R"({"decor": "Moon"})", "decor"},
        {R"({"decr": "Beach"})", "decr"},
        {R"({"help": null})", "help"},
        {R"({"essential": ["Hungry"]})", "essential[0]"},
        {R"({"missions": []})", "missions"},
        {R"({"missions": [{"feeling": "Angel", "first": "Chef"}]})", "missions[0]"},
        {R"({"missions": [{"feeling": "Love", "first": "Punk"}]})", "missions[0].first"},
        {R"({"missions": [{"feeling": "Love", "first": "Chef", "second": "Chef"}]})", "missions[0].second"},
        {R"({"missions": [{"scenario": "BreakUpMission", "first": "Chef"}]})", "missions[0].second"},
        {R"({"missions": [{"scenario": "ExitShopMission", "first": "Chef", "second": "Nurse"}]})",
         "missions[0].scenario"},
        {R"({"missions": [{"feeling": "Love", "first": "Chef"},
                          {"scenario": "BreakUpMission", "first": "Chef", "second": "Nurse"}]})",
         "missions[1].scenario"},
        {R"({"missions": [{"scenario": "BreakUpMission", "first": "Chef", "second": "Nurse"}]})",
         "people[1].roam"},
        {R"({"missions": [{"scenario": "EnterMission", "first": "Chef", "second": "Nurse"}]})", "door"},
        {R"({"people": [{"id": "Chef", "at": [0, 15]}, {"id": "Chef", "at": [2, 15]}]})", "people[1].id"},
        {R"({"people": [{"id": "Chef", "at": [0]}]})", "people[0].at"},
        {R"({"people": [{"id": "Chef", "at": [0, 15], "roam": [1, 15]}]})", "people[0].roam"},
        {R"({"ring": [0, 15]})", "ring"},
        {R"({"giant": [0, 24]})", "giant"},
        {R"({"type": "Sniper", "excludeBonuses": ["Pistol", "Rifle"]})", "excludeBonuses"},
    };
    // The colon after the field pins the whole path: a message about "missions[0]: " does not
    // satisfy a case that expects "missions: ".
    for (const auto& [patch, field] : cases) {
        EXPECT_THAT(Complaint(Patched(patch)), testing::StartsWith("Map.json: " + field + ": ")) << patch;
    }
}

}  // namespace
