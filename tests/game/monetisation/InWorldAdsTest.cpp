/*
 * Checks the ads on surfaces inside the game world and on the lose screen: what each shows, when
 * it counts as seen, and what happens when a network fails. StartInTown configures the services,
 * starts a level in a town and runs long enough for the first ads and impressions. The tests then
 * compare the textures on the boards or read the journal, where one network reports as surfaceAds
 * and the other as placementAds. The house posters depend on the language, so comparisons with
 * them hold for the language set at that moment.
 */
#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/core/DecorID.h"
#include "game/monetisation/AdvertyManager.h"
#include "game/monetisation/ReplaceUIUnit.h"
#include "services/AdSurface.h"
#include "services/local/LocalServices.h"
#include "services/local/house/Poster.h"
#include "support/GameTest.h"
#include "support/JournalCapture.h"
#include "zendra/analytics/AnalyticsManager.h"
#include "zendra/core/OVManager.h"
#include "zendra/i18n/I18nManager.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

class InWorldAdsTest : public Testing::GameTest {
protected:
    std::optional<Testing::JournalCapture> journal;

    /// In a town, with the camera where the player stands; time enough for every surface to get its ad and
    /// for what is in view to count.
    void StartInTown(const std::string& services = "{}", std::string_view town = "MapVille1") {
        Configure(R"({"services": )" + services + "}");
        StartOn(R"({"decor": ")" + std::string(town) + R"(", "people": [{"id": "Artist", "at": [0, 13]}],
                    "missions": [{"first": "Artist", "feeling": "Love"}]})");
        // The journal opens before the two seconds run, so the impressions that they bring are
        // recorded.
        journal.emplace();
        RunFor(2);
    }

    // The billboard and the named face must be in the scene, as in the towns played here; the
    // result is a reference and cannot say that nothing was found.
    static SceneObject& Billboard(std::string_view face) {
        return *FindInScene("Billboard")->FindChild(face);
    }

    /// The second network's face.
    static SceneObject& PosterBoard() { return *FindInScene("PosterBoard")->FindChild("AdPlacement"); }

    // Goes through the scene's roots in order and gives the first match, or null if no root has
    // one.
    static SceneObject* FindInScene(std::string_view name) {
        for (SceneObject* root : World::Current().SceneRoots()) {
            if (SceneObject* found = root->FindChild(name)) return found;
        }
        return nullptr;
    }

    /// The lose screen starts its slot when it is first shown.
    SceneObject& LoseScreenSlot() {
        // Entering Lose by way of Playing makes it a change of state, and the step gives the slot
        // a frame before it is handed out.
        TheGame().SetState(Game::States::Playing);
        TheGame().SetState(Game::States::Lose);
        Step();
        return *FindInScene("AdSlot");
    }

    static const TexturePtr& TextureOf(const SceneObject& face) {
        return face.Get<MeshRenderer>().material->texture;
    }

    /// Whether `picture` is the poster of one of the house creatives, in the language set now.
    static bool IsPosterInTheLanguage(const TexturePtr& picture) {
        // Looks up the language at the time of the call, so the same picture can match before
        // SetLanguage and fail after it.
        const auto translate = [](std::string_view key) {
            return Zendra::OVManager::instance->i18nManager->GetString(std::string(key));
        };
        // Tries the creatives for turns 0 to 3. The match is by texture pointer, so it relies on
        // Poster giving the same texture for the same creative and language.
        for (int turn = 0; turn < 4; ++turn) {
            if (picture == Services::House::Poster(Services::House::CreativeAt(turn), translate)) return true;
        }
        return false;
    }
};

TEST_F(InWorldAdsTest, WithAnActiveSessionTheSurfacesShowTheirAdsAndCountWhatIsSeen) {
    StartInTown();
    // The back of the billboard carries the plain poster, which serves as the measure of whether a
    // face has received an ad.
    const TexturePtr poster = TextureOf(Billboard("Back"));
    ASSERT_TRUE(Billboard("AdSurface").Get<MeshRenderer>().IsActiveAndEnabled());
    EXPECT_NE(TextureOf(Billboard("AdSurface")), poster);
    EXPECT_NE(TextureOf(PosterBoard()), poster);

    SceneObject& slot = LoseScreenSlot();
    RunFor(2);
    EXPECT_TRUE(slot.Get<Image>().IsActiveAndEnabled());
    EXPECT_NE(slot.FindChild("AdUnit")->Get<RawImage>().texture, nullptr);
    // The billboard is seen during the start and the slot only after the lose screen opens, which
    // fixes the order of the two.
    EXPECT_THAT(journal->Values("surfaceAds", "Impression", "placement"),
                ElementsAre("MapVille1 billboard", "MenuLose slot"));
}

TEST_F(InWorldAdsTest, FailedUnitsKeepTheirPosterOrHide) {
    // Fails the units of both networks while the session itself is left to work.
    StartInTown(R"({"failSurfaceUnits": true, "failPlacementAds": true})");
    const TexturePtr poster = TextureOf(Billboard("Back"));
    EXPECT_EQ(TextureOf(Billboard("AdSurface")), poster);
    EXPECT_TRUE(Billboard("AdSurface").Get<MeshRenderer>().IsActiveAndEnabled());
    EXPECT_EQ(TextureOf(PosterBoard()), poster);

    SceneObject& slot = LoseScreenSlot();
    RunFor(1);
    // The boards fall back to their poster, but the slot has none and hides both its frame and its
    // picture.
    EXPECT_FALSE(slot.Get<Image>().IsEnabled());
    EXPECT_FALSE(slot.FindChild("AdUnit")->Get<RawImage>().IsEnabled());
    EXPECT_THAT(journal->Values("surfaceAds", "Impression", "placement"), testing::IsEmpty());
    EXPECT_THAT(journal->Values("placementAds", "Impression", "placement"), testing::IsEmpty());
}

TEST_F(InWorldAdsTest, PostersAreInThePlayersLanguageAndChangeWithIt) {
    StartInTown();
    // A reference, so that shown reads the slot's current texture on each call.
    const RawImage& slot = LoseScreenSlot().FindChild("AdUnit")->Get<RawImage>();
    RunFor(2);
    const auto shown = [&] {
        return std::vector{TextureOf(Billboard("AdSurface")), TextureOf(PosterBoard()), slot.texture};
    };
    // Copies of the pointers keep the English textures at hand for the comparisons after the
    // language has changed.
    const std::vector english = shown();
    Zendra::I18nManager& i18n = *Zendra::OVManager::instance->i18nManager;

    i18n.SetLanguage("RU");
    // Read with no frame in between: the pictures must have changed by the time SetLanguage
    // returns.
    const std::vector russian = shown();
    for (std::size_t i = 0; i < russian.size(); ++i) {
        EXPECT_TRUE(IsPosterInTheLanguage(russian[i])) << i;
        EXPECT_NE(russian[i], english[i]) << i;
    }

    i18n.SetLanguage("EN");
    // Going back must bring the very same textures as before, not just similar ones.
    EXPECT_EQ(shown(), english);
    for (const TexturePtr& picture : english) EXPECT_TRUE(IsPosterInTheLanguage(picture));
}

// Surfaces that were there from the start keep going; one that starts after the failure switches off.
TEST_F(InWorldAdsTest, AFailedSessionSwitchesOffTheSurfacesThatStartLater) {
    StartInTown(R"({"failSurfaceSession": true})");
    EXPECT_FALSE(AdvertyManager::Instance->CanDisplayAds());
    EXPECT_TRUE(Billboard("AdSurface").IsActiveInHierarchy());

    SceneObject& frame = World::Current().AddRoot("LateFrame");
    SceneObject& late = frame.AddChild("LateSlot");
    late.Add<RawImage>();
    // The parent is set before the first step, so it is known when the unit starts and can be
    // switched off together with the slot.
    late.Add<ReplaceUIUnit>().gParent = frame;
    Step();
    EXPECT_FALSE(late.IsActive());
    EXPECT_FALSE(frame.IsActive());
}

TEST_F(InWorldAdsTest, ADuplicateManagerLeavesTheFirstAndSurfacesOutliveTheManagerQuietly) {
    StartInTown();
    const Ref<AdvertyManager> first = AdvertyManager::Instance;
    // The second manager goes onto the same object; after a frame Instance must still point to the
    // first.
    first->Object().Add<AdvertyManager>();
    Step();
    EXPECT_EQ(AdvertyManager::Instance, first);

    // Teardown order is not ours to choose: the manager may go before its surfaces.
    first->Destroy();
    Step();
    EXPECT_EQ(AdvertyManager::Instance, nullptr);
    // The surfaces are now taken down with no manager left to turn to.
    Quit();
}

// Seen from where the player stands, with nothing moved.
TEST_F(InWorldAdsTest, SecondNetworkImpressionsAndClicksGoToTheSession) {
    StartInTown(R"({"placementRevenue": 0.1234567890123})");
    // The impression came during StartInTown, so the click is the one act added here. It raises
    // its event but no second ads_inapp entry.
    app->Backends().placementAds.Click(PosterBoard().Get<Services::AdSurface>());
    Step();

    Zendra::SessionData& session = Zendra::OVManager::instance->analyticsManager->GetSession();
    ASSERT_EQ(session.ads_inapp.size(), 1u);
    // The session keeps the amount as a float. The suffix rounds the expected value in the same
    // way, so exact equality holds.
    EXPECT_EQ(session.ads_inapp[0].revenue, 0.1234567890123f);
    EXPECT_EQ(session.ads_inapp[0].country_code, "FR");
    EXPECT_EQ(session.ads_inapp[0].currency, "USD");
    EXPECT_THAT(session.events,
                testing::IsSupersetOf({testing::Pair("inapp_show", 1), testing::Pair("inapp_click", 1)}));
}

// Adds the town as a parameter to the same fixture, so the parameterised test can use StartInTown
// and the journal as the others do.
class InWorldAdsInTownTest : public InWorldAdsTest, public testing::WithParamInterface<DecorID> {};

// Each town turns both networks' faces to the player, inside the picture that the camera takes at rest.
TEST_P(InWorldAdsInTownTest, BothNetworksAreSeenFromWhereThePlayerStands) {
    // One name serves twice: it picks the decor for the level and begins the placement names
    // expected below.
    const std::string town(ToString(GetParam()));
    StartInTown("{}", town);
    // Exactly one impression for each network must come within the two seconds of StartInTown,
    // with the camera left at rest.
    EXPECT_THAT(journal->Values("surfaceAds", "Impression", "placement"), ElementsAre(town + " billboard"));
    EXPECT_THAT(journal->Values("placementAds", "Impression", "placement"),
                ElementsAre(town + " poster board"));
}

// Runs the test once for each of the six towns. The last argument names each run after its town,
// so a failure tells which town's boards are out of view.
INSTANTIATE_TEST_SUITE_P(Towns, InWorldAdsInTownTest,
                         testing::Values(DecorID::MapVille1, DecorID::MapVille2, DecorID::MapVille3,
                                         DecorID::MapVille4, DecorID::MapVille5, DecorID::MapVille6),
                         [](const auto& info) { return std::string(ToString(info.param)); });

}  // namespace
}  // namespace Orvane
