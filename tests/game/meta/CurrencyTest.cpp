/*
 * Earns and exchanges currency through the bank panel's buttons, and checks both the text of the
 * two displays and the integers stored in Prefs. Starting amounts are written to Prefs by a hook
 * set in the options before the start. The last test leaves the panel aside and checks the scene's
 * rule of a single currency manager.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "game/currency/CurrencyDisplay.h"
#include "game/meta/MetaTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Orvane;
using testing::ElementsAre;

// The stored balances, which the tests read and write directly, apart from what the displays show.
constexpr char StoredGold[] = "CURRENCY_GOLD1";
constexpr char StoredGems[] = "CURRENCY_GEM1";

class Bank : public MetaTest {
protected:
    void OpenBank() {
        Tap(ButtonNamed("Bank"));
        Step();
    }

    void CloseBank() { Tap(ButtonNamed("Close")); }

    /// What the panel's two displays read, gold first.
    std::string Shown() {
        std::string shown;
        // Joins the texts with a space in the order the world finds the displays, so two empty
        // balances read "00 00".
        for (const CurrencyDisplay* display : app->World().FindAll<CurrencyDisplay>()) {
            shown += (shown.empty() ? "" : " ") + display->textDisplay->text;
        }
        return shown;
    }

    // Copies the key and the amount into the hook, which runs after this call has returned. A
    // second Store replaces the hook of the first.
    void Store(std::string key, int amount) {
        options.beforeStart = [key, amount] { Prefs::SetInt(key, amount); };
    }
};

TEST_F(Bank, EachWayOfEarningGrantsOnceAndBothDisplaysFollow) {
    StartAt(Veteran);
    OpenBank();
    EXPECT_EQ(Shown(), "00 00");

    // Shown and hidden again, a button still grants once a tap.
    for (int shown = 0; shown < 3; ++shown) {
        CloseBank();
        OpenBank();
    }
    // Four breaks bring 100 in all, or 25 each. If each showing of the panel hooked up its buttons
    // once more, the total would be higher.
    for (int breaks = 0; breaks < 4; ++breaks) TapThrough(ButtonNamed("Ad break"));
    EXPECT_EQ(Shown(), "100 00");

    AwaitRewardedAd();
    Tap(ButtonNamed("Full video"));
    SkipAd();
    EXPECT_EQ(Shown(), "100 00");

    // Takes the 100 gold and gives 5 gems. The second tap finds no gold and must change nothing,
    // neither adding gems nor pushing gold below zero.
    Tap(ButtonNamed("Exchange"));
    EXPECT_EQ(Shown(), "00 05") << "the whole balance pays the price";
    Tap(ButtonNamed("Exchange"));
    EXPECT_EQ(Shown(), "00 05");

    AwaitRewardedAd();
    Tap(ButtonNamed("Full video"));
    WatchAd();
    EXPECT_EQ(Shown(), "150 05");

    Restart();
    EXPECT_EQ(Prefs::GetInt(StoredGold), 150);
    EXPECT_EQ(Prefs::GetInt(StoredGems), 5);
}

TEST_F(Bank, AmountsStayBetweenZeroAndTheLargestInteger) {
    Store(StoredGems, -40);
    StartAt(Veteran);
    EXPECT_EQ(Prefs::GetInt(StoredGems), 0) << "mended at start";

    // Leaves room for 10 more, less than the 25 that a break pays, so a plain addition would
    // overflow where the balance has to stop at the limit.
    Store(StoredGold, INT_MAX - 10);
    StartAt(Veteran);
    OpenBank();
    TapThrough(ButtonNamed("Ad break"));
    EXPECT_EQ(Prefs::GetInt(StoredGold), INT_MAX);
    EXPECT_EQ(Shown(), "2,147,483,647 00");
}

TEST_F(Bank, AmountsAreGroupedAsTheDevicesLanguageHasIt) {
    // Russian and French group with a no-break space, U+00A0, so an ordinary space in its place
    // would fail the comparison.
    const std::pair<const char*, const char*> cases[]{
        {"en", "1,234"}, {"de", "1.234"}, {"ru", "1\u00a0234"}, {"fr", "1\u00a0234"}};
    for (const auto& [language, shown] : cases) {
        options.beforeStart = [language] {
            DeviceInfo::Current().systemLanguage = language;
            Prefs::SetInt(StoredGold, 1234);
        };
        StartAt(Veteran);
        OpenBank();
        EXPECT_EQ(Shown(), std::string(shown) + " 00") << language;
    }
}

TEST_F(Bank, TheSceneNeedsOneManagerAndKeepsTheFirst) {
    StartAt(Veteran);
    const Ref<CurrencyManager> first = CurrencyManager::Instance();
    // Holds a Ref to the object because the object is expected to go: after the step the Ref tests
    // as false, and the first manager is still the instance.
    const Ref<SceneObject> second = app->World().AddRoot("Second").Add<CurrencyManager>().Object();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(CurrencyManager::Instance(), first);
    EXPECT_THAT(log.warnings, ElementsAre("A singleton can only be instantiated once!"));
    log.warnings.clear();

    // With the sole manager gone, a newly added display has to disable itself and log an error.
    first->Object().Destroy();
    Step();
    const auto& display = app->World().AddRoot("Display").Add<CurrencyDisplay>();
    EXPECT_FALSE(display.IsEnabled());
    EXPECT_THAT(log.errors, ElementsAre("There is no Currency manager in this scene"));
    log.errors.clear();
}

}  // namespace
}  // namespace Testing
