/*
 * Checks what is detected about the device: an identifier kept per data folder, the language taken
 * from the environment and the late answer to the advertising query. The folder is temporary, so
 * identifiers start afresh in each test.
 */
#include <cstdlib>

#include "engine/platform/DeviceInfo.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;

class DeviceInfoTest : public WorldTest {
protected:
    TempFolder folder;

    std::string Identifier(const char* installation) {
        return DeviceInfo::Detect(folder.PathOf(installation)).uniqueIdentifier;
    }
};

TEST_F(DeviceInfoTest, TheIdentifierBelongsToTheDataFolder) {
    const std::string first = Identifier("one");
    EXPECT_EQ(Identifier("one"), first);
    EXPECT_NE(Identifier("other"), first);

    // A damaged file must lead to an identifier of the usual length, not to its contents being
    // handed out.
    folder.Write("one/device-id", "\xff damaged");
    EXPECT_EQ(Identifier("one").size(), first.size());
}

TEST_F(DeviceInfoTest, TheLanguageIsTheLocaleWithoutItsRegion) {
    // The language ends at the region's underscore or at the colon before the next choice; the
    // plain C locale names no language.
    for (const auto& [locale, language] : {std::pair{"ca_ES.UTF-8", "ca"}, {"fr:en", "fr"}, {"C", ""}}) {
        setenv("LANGUAGE", locale, true);
        EXPECT_EQ(DeviceInfo::Detect(folder.Path()).systemLanguage, language);
    }
    unsetenv("LANGUAGE");
}

TEST_F(DeviceInfoTest, TheAdvertisingQueryAnswersLaterAndOnce) {
    int answers = 0;
    // The callback may not run inside the request itself. Three frames later it must have run
    // exactly once.
    DeviceInfo::RequestAdvertisingId(world.AddRoot("Asker"), [&](const std::string&) { ++answers; });
    EXPECT_EQ(answers, 0);
    Step(3);
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace Testing
