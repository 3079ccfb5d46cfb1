/*
 * Looks assets up across two root folders and entries registered from code, checking which source
 * wins, which type a file yields, which paths are refused and what survives unloading. The fixture
 * registers both roots first; each test then writes files below them and loads by a path without
 * extension.
 */
#include <gmock/gmock.h>

#include "engine/platform/Resources.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::Key;

class ResourcesTest : public WorldTest {
protected:
    TempFolder folder;

    // The order matters: the root added later wins when both hold the same path, which is why EN
    // reads "new" below.
    ResourcesTest() {
        Resources::AddRoot(folder.PathOf("first"));
        Resources::AddRoot(folder.PathOf("second"));
    }
};

TEST_F(ResourcesTest, AFolderGathersItsTypeFromEveryRootAndFromCode) {
    folder.Write("first/Texts/EN.json", "old");
    folder.Write("second/Texts/EN.json", "new");
    folder.Write("first/Texts/More/v1.2.json", "");
    folder.Write("first/Texts/flag.svg", "");
    Resources::Add<TextAsset>("Texts/Made", {.text = "made"});
    Resources::Add<TextAsset>("TextsElsewhere/Other", {});
    // The loader returns the path it is given, so for this type flag.svg is a match and the .json
    // files are not.
    Resources::AddLoader<std::string>(".svg", [](const std::string& file) { return file; });

    const auto texts = Resources::LoadAll<TextAsset>("Texts");
    // Only the last extension is cut off, so v1.2.json becomes v1.2, and the subfolder More does
    // not show in the key. TextsElsewhere shares the prefix but is another folder.
    ASSERT_THAT(texts, ElementsAre(Key("EN"), Key("Made"), Key("v1.2")));
    EXPECT_EQ(texts.at("EN")->text, "new");
    // Comparing pointers, not texts: both ways of loading must hand out the same shared asset.
    EXPECT_EQ(texts.at("EN"), Resources::Load<TextAsset>("Texts/EN"));
    EXPECT_THAT(Resources::LoadAll<std::string>("Texts"), ElementsAre(Key("flag")));
    EXPECT_EQ(Resources::Load<std::string>("Texts/EN"), nullptr);
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Missing").empty());
}

TEST_F(ResourcesTest, APathCannotLeaveTheRoots) {
    folder.Write("secret.json", "");
    folder.Write("first/Texts/EN.json", "");
    // Each of these, followed by /secret, names the file written above: two climb out of a root
    // and one is absolute. Texts has to exist for the second to resolve on disk.
    for (const std::string& outside : {std::string(".."), std::string("Texts/../.."), folder.Path()}) {
        EXPECT_EQ(Resources::Load<TextAsset>(outside + "/secret"), nullptr) << outside;
        EXPECT_TRUE(Resources::LoadAll<TextAsset>(outside).empty()) << outside;
    }
}

TEST_F(ResourcesTest, UnloadingKeepsWhatIsHeldOrCannotBeLoadedAgain) {
    folder.Write("first/Held.json", "");
    folder.Write("first/Dropped.json", "");
    Resources::Add<int>("Made", 1);
    const auto held = Resources::Load<TextAsset>("Held");
    // A weak pointer does not keep the asset alive, so it expires once the cache lets go.
    const std::weak_ptr dropped = Resources::Load<TextAsset>("Dropped");

    Resources::UnloadUnused();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(Resources::Load<TextAsset>("Held"), held);
    // Nobody holds this one either, but it came from code and has no file to be read from again.
    EXPECT_NE(Resources::Load<int>("Made"), nullptr);
}

}  // namespace
}  // namespace Testing
