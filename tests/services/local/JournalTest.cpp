/*
 * Writes service calls to a journal in a temporary folder and reads the file back as text. The
 * cases cover the exact form of the lines, moving a full file aside, a path that cannot be opened,
 * and keeping configured secrets out.
 */
#include <gmock/gmock.h>

#include "content/sdk/Sdk.h"
#include "engine/platform/DeviceInfo.h"
#include "services/local/Journal.h"
#include "support/AssetsTest.h"
#include "support/TempFolder.h"

namespace Services {
namespace {

class JournalTest : public Testing::AssetsTest {
protected:
    Testing::TempFolder folder;
    // Initialised from the folder, so it must stay declared after it.
    const std::string file = folder.PathOf("services.jsonl");
};

TEST_F(JournalTest, AppendsOneObjectALineAcrossRuns) {
    Journal(file).Write("haptics", "Play");
    EventParameters parameters{{"text", "a\nb"}, {"count", 1}};
    // Replaces the value under an existing key, which keeps its place, while a new key goes to the
    // end. The line break is written as an escape, so the record stays on one line.
    SetParameter(parameters, "text", "c\nd");
    SetParameter(parameters, "sum", 0.5);
    Journal(file).Write("social", "Log", {{"ok", true}}, parameters);
    EXPECT_EQ(
        folder.Read("services.jsonl"),
        R"({"service":"haptics","call":"Play"})"
        "\n"
        R"({"service":"social","call":"Log","ok":true,"parameters":{"text":"c\nd","count":1,"sum":0.5}})"
        "\n");
}

TEST_F(JournalTest, RotatesBeforeItOutgrowsItsLimit) {
    // Leaves 40 bytes free. The "fits" line takes 30 with its line break; the "moves" line needs
    // 31 and only 10 are left, so the file is moved first.
    folder.Write("services.jsonl", std::string(Journal::MostBytes - 40, 'x'));
    Journal journal(file);
    journal.Write("a", "fits");
    journal.Write("a", "moves");
    EXPECT_THAT(folder.Read("services.jsonl.1"), testing::EndsWith("\"fits\"}\n"));
    EXPECT_EQ(folder.Read("services.jsonl"), "{\"service\":\"a\",\"call\":\"moves\"}\n");
}

TEST_F(JournalTest, AFileThatCannotBeWrittenCostsOneWarning) {
    Journal journal(folder.PathOf("missing/services.jsonl"));
    journal.Write("a", "b");
    journal.Write("a", "b");
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(JournalTest, HoldsNoKeyOrToken) {
    Content::SdkConfiguration configuration = Content::LoadSdkConfiguration();
    Orvane::Zendra::OVConfig& config = configuration.ovConfig;
    configuration.API_KEY = config.FbAppId = config.FbClientToken = config.AmazonAndroidAppID = "SECRET";
    Engine::DeviceInfo::Current().uniqueIdentifier = "SECRET";
    Content::InstallSdk(configuration, file);
    world.LoadScene([](Engine::SceneObject&) {});
    RunFor(1);
    // Requiring "Connect" proves that something was journalled; an empty file would hold no secret
    // either.
    EXPECT_THAT(folder.Read("services.jsonl"),
                testing::AllOf(testing::HasSubstr("Connect"), testing::Not(testing::HasSubstr("SECRET"))));
}

}  // namespace
}  // namespace Services
