/*
 * Checks the inspector's show rules and the editing of an Android manifest. The handler reads the
 * manifest under the assets folder, or starts without one, changes it in memory and writes it on
 * Save. A node is addressed by its path and its android:name.
 */
#include <gmock/gmock.h>

#include "engine/platform/AssetError.h"
#include "support/TempFolder.h"
#include "zendra/editor/InfosData.h"
#include "zendra/editor/InspectorAttributes.h"
#include "zendra/editor/OVEditorUtils.h"
#include "zendra/editor/OVXmlHandler.h"

namespace Orvane::Zendra {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(InspectorAttributes, ABooleanShowsAndAnEnumerationHides) {
    EXPECT_TRUE((OvBoolShowAttribute{"UseBanners", false}.IsShown(false)));
    EXPECT_FALSE((OvBoolShowAttribute{"UseBanners", false}.IsShown(true)));

    const OvFlagShowAttribute attribute{{"activeLogs", {"ZDRequests", 4}}};
    // A field is hidden if either the name or the number matches. Here the name matches, and on
    // the next line the number does.
    EXPECT_FALSE(attribute.IsShown({"ZDRequests", 2}));
    EXPECT_FALSE(attribute.IsShown({"ApplovinMax", 4}));
    EXPECT_TRUE(attribute.IsShown({"ZDResourceLoad", 1}));
}

TEST(OVXmlHandler, AddsItsEntriesOnceAndKeepsTheRest) {
    const Testing::TempFolder assets;
    assets.Write(
        OVXmlHandler::ManifestPath,
        R"(<manifest><!--ours--><application><activity android:name="Main"/></application></manifest>)");
    std::vector<std::string> saved;
    // The second run reads what the first one saved, so an entry added twice would make the texts
    // differ.
    for (int run = 0; run < 2; ++run) {
        OVXmlHandler manifest(assets.Path());
        manifest.AddHeaderBiddingEntries();
        manifest.Save();
        saved.push_back(assets.Read(OVXmlHandler::ManifestPath));
    }
    EXPECT_EQ(saved[0], saved[1]);
    for (const char* kept :
         {"<!--ours-->", "\"Main\"", "xmlns:android=", "COARSE_LOCATION", "FINE_LOCATION"}) {
        EXPECT_THAT(saved[0], HasSubstr(kept));
    }
}

TEST(OVXmlHandler, CreatesEditsAndDeletesNodes) {
    const Testing::TempFolder assets;
    OVXmlHandler manifest(assets.Path());
    const OVXmlHandler::Node kept{"/manifest/application/service", "Kept"};
    const OVXmlHandler::Node gone{"/manifest/application/service", "Gone"};
    manifest.FindOrCreateNode(gone);
    // The node does not exist yet, and setting the attribute creates it. Its path is the same as
    // the other node's, so the name alone keeps it from being deleted below.
    manifest.SetAttribute(kept, OVXmlHandler::Namespace::Tools, "node", "remove");
    manifest.DeleteNode(gone);
    // Deleting a missing node must not create the path on the way to it.
    manifest.DeleteNode({"/manifest/never/there"});
    manifest.Save();

    EXPECT_FALSE(manifest.HasNode(gone));
    const std::string text = assets.Read(OVXmlHandler::ManifestPath);
    EXPECT_THAT(text, HasSubstr(R"(<service android:name="Kept" tools:node="remove" />)"));
    EXPECT_THAT(text, Not(HasSubstr("never")));
}

TEST(OVXmlHandler, RefusesARelativePathAndABrokenFile) {
    const Testing::TempFolder assets;
    // Runs before the broken file is written, so the handler can be built and it is the path that
    // throws.
    EXPECT_THAT([&] { OVXmlHandler(assets.Path()).FindOrCreateNode({"manifest"}); },
                testing::ThrowsMessage<std::invalid_argument>("Root Path must start with a'/'"));
    assets.Write(OVXmlHandler::ManifestPath, "<manifest>");
    EXPECT_THROW(OVXmlHandler{assets.Path()}, Engine::AssetError);
}

}  // namespace
}  // namespace Orvane::Zendra
