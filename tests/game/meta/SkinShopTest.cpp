/*
 * Buys and wears skins through the shop's buttons, for bows and arrows alike. Each Shelf row ties
 * a list in the shop to the way of reading what the bow wears and to the prefix of its stored
 * keys, so the tests loop over the rows instead of being written twice. Marks sums up a whole
 * shelf as one string, and comparing it shows a change to any entry, not just to the one tapped.
 */
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "game/menus/MenuSkinContent.h"
#include "game/menus/MenuSkinWeapon.h"
#include "game/meta/MetaTest.h"
#include "game/weapons/Bow.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Orvane;

/// One of the shop's two lists, and what the player's weapon shows of it.
struct Shelf {
    // Names the shelf in failure messages, and its data folder in the purchase test.
    const char* name;
    MenuSkin& (*list)();
    // Gives the index of the skin on the player's bow, to compare with the entry's index in the
    // list.
    int (*worn)();
    const char* storedPrefix;
};

// Includes inactive objects, so a list is found even while the shop or that shelf is hidden.
template <class List>
MenuSkin& ListOf() {
    return *Home().skinMenu->FindInChildren<List>(Inactive::Include);
}

int WornBowSkin() {
    const Bow& bow = *OVBehaviour::PLAYER->bow;
    // If the current skin is not in the list, the result is the list's size, which is no entry's
    // index.
    const auto worn = std::ranges::find(bow._skinsBow, bow.currentSkin);
    return static_cast<int>(worn - bow._skinsBow.begin());
}

int WornArrowSkin() {
    return OVBehaviour::PLAYER->bow->arrowSkin;
}

const Shelf Shelves[]{
    {"bows", ListOf<MenuSkinBow>, WornBowSkin, "SKIN_BOW"},
    {"arrows", ListOf<MenuSkinArrow>, WornArrowSkin, "SKIN_ARROW"},
};

class SkinShop : public MetaTest {
protected:
    void OpenShop() {
        Tap(*Home().bUpgrade);
        Step();
        ASSERT_TRUE(Home().skinMenu->IsActive());
    }

    // `at` throws on an index beyond the list instead of reading past its end.
    static ButtonSkin& Entry(const Shelf& shelf, int index) { return *shelf.list().buttons.at(index); }

    /// "L" for a locked entry, "E" for the equipped one, "." for one owned.
    static std::string Marks(const Shelf& shelf) {
        std::string marks;
        for (const Ref<ButtonSkin>& entry : shelf.list().buttons) {
            // The lock is looked at first, so an entry that is both locked and marked as equipped
            // reads "L".
            marks += entry->lockGO->IsActive() ? 'L' : entry->equiped->IsActive() ? 'E' : '.';
        }
        return marks;
    }
};

TEST_F(SkinShop, ASkinBoughtWithAnAdIsWornAtOnceAndOwnedAfterARestart) {
    for (const Shelf& shelf : Shelves) {
        SCOPED_TRACE(shelf.name);
        options.dataDir = folder.PathOf(shelf.name);
        StartAt(Veteran);
        AwaitRewardedAd();
        OpenShop();
        EXPECT_EQ(Marks(shelf), "ELLL");

        Tap(*Entry(shelf, 2).button);
        WatchAd();
        // Buying entry 2 turns "ELLL" into ".LEL": the first is still owned but no longer worn,
        // and the other two stay locked.
        EXPECT_EQ(Marks(shelf), ".LEL");
        EXPECT_EQ(shelf.worn(), 2);
        EXPECT_EQ(Counted(CustomEvent::SkinUnlocked), 1);
        const auto stored = [&](int index) {
            // The key is the shelf's prefix, the entry's label and "1", so changing a label
            // changes where ownership is looked up.
            return Prefs::GetInt(shelf.storedPrefix + Entry(shelf, index).label + "1");
        };
        EXPECT_EQ(stored(0), 1) << "the first skin is stored as owned";
        EXPECT_EQ(stored(2), 1);

        // Which skin is worn is not kept: the shop shows the first again, and the weapon wears it.
        Restart();
        OpenShop();
        EXPECT_EQ(Marks(shelf), "EL.L");
        EXPECT_EQ(shelf.worn(), 0);
        Tap(*Entry(shelf, 2).button);
        EXPECT_EQ(Marks(shelf), ".LEL");
        EXPECT_EQ(shelf.worn(), 2);
        EXPECT_EQ(Counted(CustomEvent::SkinUnlocked), 0) << "an owned skin costs no ad";
    }
}

TEST_F(SkinShop, ASkinLeftBeforeTheEndOfItsAdStaysLocked) {
    StartAt(Veteran);
    OpenShop();
    for (const Shelf& shelf : Shelves) {
        AwaitRewardedAd();
        // The shop stays open for both shelves, and each tap asks for its own ad, which is why the
        // wait is inside the loop.
        Tap(*Entry(shelf, 1).button);
        SkipAd();
        EXPECT_EQ(Marks(shelf), "ELLL") << shelf.name;
        EXPECT_EQ(shelf.worn(), 0) << shelf.name;
    }
    EXPECT_EQ(Counted(CustomEvent::SkinUnlocked), 0);
}

TEST_F(SkinShop, EitherWayOutClosesTheShopAndTurnsThePlayerBack) {
    StartAt(Veteran);
    const auto& exits = *Home().skinMenu->Find<MenuSkinContent>();
    SceneObject& character = ThePlayer().Character->Object();
    for (const Ref<Button>& exit : {exits.bBack, exits.bBack2}) {
        // Turned away on purpose before each exit, since a character already at rest would pass
        // without being turned back.
        character.SetRotation(Euler(10, 40, 0));
        OpenShop();
        Tap(*exit);
        EXPECT_FALSE(Home().skinMenu->IsActive());
        EXPECT_EQ(character.Rotation(), NoRotation);
    }
}

}  // namespace
}  // namespace Testing
