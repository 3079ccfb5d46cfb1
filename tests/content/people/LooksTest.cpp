/*
 * Loads the shipped looks and checks that no two people share both gender and body, then feeds
 * damaged copies of the same text to the reader and expects messages that name the file and the
 * fault. Patched edits the shipped JSON, and ComplaintAbout turns the thrown error into text that
 * the table can search.
 */
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/people/Looks.h"
#include "support/AssetsTest.h"

namespace Content {
namespace {

using namespace Engine;
using Json = nlohmann::json;

class LooksTest : public Testing::AssetsTest {
protected:
    static std::string ComplaintAbout(const std::string& text) {
        try {
            ReadLooks(JsonField({.text = text, .file = "looks.json"}));
        } catch (const AssetError& error) {
            return error.what();
        }
        return "";
    }

    // The cases rely on Chef being in the shipped text. Null in a merge patch removes the member,
    // which is why both null cases are reported as missing.
    static std::string Patched(const char* patch) {
        Json looks = Json::parse(Resources::Load<TextAsset>("looks")->text);
        looks.merge_patch(Json::parse(patch));
        return looks.dump();
    }
};

TEST_F(LooksTest, EverybodyHasAnOutfitOfTheirOwn) {
    std::set<std::pair<Orvane::Gender, int>> bodies;
    for (const auto& [id, look] : LoadLooks()) bodies.emplace(look->gender, look->body);
    // A set drops a pair it already holds, so two people in one outfit leave it short. One id is
    // not counted, and Default is refused below as nobody's name.
    EXPECT_EQ(bodies.size(), Orvane::PeopleIDCount - 1);
}

TEST_F(LooksTest, AFaultIsNamedByFileAndField) {
    const std::pair<std::string, const char*> cases[] = {
        {"{", "parse error"},
        {"[]", "must be an object"},
        {Patched(R"({"Chef": null})"), "Chef: is missing"},
        {Patched(R"({"Chef": 3})"), "Chef: must be an object"},
        {Patched(R"({"Default": {}})"), "Default: is nobody's name"},
        {Patched(R"({"Chef": {"gender": "Cat"}})"), "Chef.gender"},
        {Patched(R"({"Chef": {"face": 2}})"), "Chef.face"},
        {Patched(R"({"Chef": {"body": "Tutu"}})"), "Chef.body"},
        {Patched(R"({"Chef": {"hair": null}})"), "Chef.hair: is missing"},
        {Patched(R"({"Chef": {"props": "Toque"}})"), "Chef.props"},
        {Patched(R"({"Chef": {"props": ["Toque", "Wok"]}})"), "Chef.props"},
        {Patched(R"({"Chef": {"hat": "Toque"}})"), "Chef.hat"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT(ComplaintAbout(text),
                    AllOf(testing::StartsWith("looks.json: "), testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace Content
