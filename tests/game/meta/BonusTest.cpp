/*
 * Takes the home screen's bonus offer through taps and rewarded ads, then checks the weapon held,
 * the log and the event counts. LevelJson builds a level with one person, and its exclusion list
 * steers which weapon bonuses can come up. Each test first starts the game on such a level, then
 * reads the offer, takes or declines it, and may play on from home screen to home screen. Weapons
 * are compared by address: the tables hold functions that pick a weapon out of the player, and
 * these are called after the start, when the player exists.
 */
#include <gmock/gmock.h>

#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "game/bonus/BonusModule.h"
#include "game/menus/MenuWin.h"
#include "game/meta/MetaTest.h"
#include "game/weapons/Bow.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Rifle.h"
#include "game/weapons/SniperGun.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Orvane;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using States = Game::States;

/// One person to make fall in love, on a level of `type` that excludes the weapon bonuses in `excluded`.
std::string LevelJson(const std::string& type, const std::string& excluded) {
    // `excluded` is pasted between the brackets as it is, so it has to be empty or a
    // comma-separated list of names with their JSON quotes. A Rifle level gets a crowd mission,
    // and the other types get one that names Chef, the person PlayAndWin hits.
    return R"({"decor": "MapVille3", "type": ")" + type + R"(", "excludeBonuses": [)" + excluded +
           R"(], "people": [{"id": "Chef", "at": [0, 14]}], "missions": [)" +
           (type == "Rifle" ? R"({"crowd": "Love", "feeling": "Love"})"
                            : R"({"feeling": "Love", "first": "Chef"})") +
           "]}";
}

using Slot = Weapon& (*)(Player&);

// Shares the signature of Slot with the four functions below, so that a table can name a weapon
// before there is a player. The field is dereferenced, so it must be set by the time of the call.
Weapon& BowOf(Player& player) {
    return *player.bow;
}
Weapon& PistolOf(Player& player) {
    return *player.normalgun;
}
Weapon& RifleOf(Player& player) {
    return *player.riflegun;
}
Weapon& SniperGunOf(Player& player) {
    return *player.sniperGun;
}
Weapon& LauncherOf(Player& player) {
    return *player.grenadegun;
}

// One row for each weapon bonus under test, with what it takes to have it offered alone.
struct WeaponBonus {
    const char* key;
    // The two other weapon bonuses, quoted for LevelJson. With these excluded, `key` is the single
    // bonus left on offer.
    const char* othersExcluded;
    Slot weapon;
    const char* logged;  ///< When it is activated.
};

// The Rifle row, for example, excludes Pistol and Grenade, expects the offer to be exactly
// "Rifle", and expects the player to hold what RifleOf returns.
const WeaponBonus WeaponBonuses[]{
    {"Pistol", R"("Rifle", "Grenade")", PistolOf, "gun activated"},
    {"Rifle", R"("Pistol", "Grenade")", RifleOf, "riflegun activated"},
    {"Grenade", R"("Pistol", "Rifle")", LauncherOf, "grenade activated"},
};

class Bonuses : public MetaTest {
protected:
    // Searches the offer's content at each call, so ask again after a new start instead of keeping
    // the pointers.
    static std::vector<BonusButton*> Entries() { return Offer()._content->FindAllInChildren<BonusButton>(); }

    /// The keys of the bonuses on offer, in their order on screen.
    static std::vector<std::string> Offered() {
        std::vector<std::string> keys;
        // A hidden offer counts as offering nothing, whatever entries its content may still hold.
        if (!Offer().Object().IsActive()) return keys;
        for (const BonusButton* entry : Entries()) keys.push_back(entry->data->key);
        return keys;
    }

    // The wait comes before the tap because WatchAd asserts that an ad is already on screen right
    // after it.
    void Take(BonusButton& entry) {
        AwaitRewardedAd();
        Tap(*entry.bActivate);
        WatchAd();
    }

    /// Plays the level from the home screen to the next home screen, and says which weapon it was played
    /// with.
    const Weapon* PlayAndWin() {
        PlayFromHome();
        // Read while the level is being played, because going back to the home screen can end a
        // bonus and change the weapon.
        const Weapon* held = ThePlayer().currentWeapon.Get();
        // A Love hit on Chef fulfils the mission that LevelJson writes for every type but Rifle,
        // so this helper suits levels of those types.
        Hit(PeopleID::Chef, ArrowType::Love);
        EXPECT_TRUE(RunUntil([] { return TheGame().State() == States::Win; }, 6));
        TapThrough(*TheGame().menuWin->bNext);
        EXPECT_EQ(TheGame().State(), States::Home);
        return held;
    }

    static bool PlayButtonIsUp() {
        const SceneObject& play = Home().bPlay->Object();
        // Being active is not enough, as the button must also have its full size: a scale of 0.96
        // passes and 0.9 does not.
        return play.IsActive() && std::abs(play.LocalScale().x - 1) < 0.05f;
    }
};

// Follows one bonus through three wins: the first two levels are played with the rewarded weapon,
// and the third with the bow.
TEST_F(Bonuses, AWeaponBonusTakenForAnAdIsPlayedWithForTwoLevels) {
    for (const WeaponBonus& bonus : WeaponBonuses) {
        SCOPED_TRACE(bonus.key);
        // A data folder for each bonus keeps what one round stores out of the next.
        options.dataDir = folder.PathOf(bonus.key);
        StartOn(LevelJson("Default", bonus.othersExcluded));
        ASSERT_THAT(Offered(), ElementsAre(bonus.key));
        EXPECT_FALSE(Home().bPlay->Object().IsActive()) << "no thanks stands in for play";

        BonusButton& entry = *Entries().front();
        Take(entry);
        EXPECT_FALSE(entry.bActivate->interactable);
        EXPECT_EQ(entry.bActivate->image->color, Color(0, 1, 0, 1));
        EXPECT_EQ(Counted(CustomEvent::BonusGranted), 1);
        EXPECT_TRUE(BonusModule::IsBonusActive(bonus.key));
        EXPECT_THAT(log.infos, Contains(bonus.logged));
        // The change from no thanks to play is checked in two steps: no thanks is gone after 0.55
        // seconds, and play is up after 1.1 in all.
        RunFor(0.55f);
        EXPECT_FALSE(Offer().bNoThanks->Object().IsActive());
        RunFor(0.55f);
        EXPECT_TRUE(PlayButtonIsUp());

        // Fetched ahead of the levels so that its address can be compared with what PlayAndWin
        // returns, which shows that it is the same object and not just the same kind of weapon.
        Weapon& rewarded = bonus.weapon(ThePlayer());
        EXPECT_EQ(PlayAndWin(), &rewarded);
        EXPECT_THAT(Offered(), IsEmpty()) << "nothing more is offered while a bonus lasts";
        EXPECT_TRUE(PlayButtonIsUp());
        EXPECT_EQ(PlayAndWin(), &rewarded);
        EXPECT_THAT(Offered(), ElementsAre(bonus.key)) << "offered again once it has run out";
        // The offer is up again here, and PlayFromHome declines it before tapping play, so this
        // level is played without a bonus.
        EXPECT_EQ(PlayAndWin(), ThePlayer().bow.Get());
    }
}

TEST_F(Bonuses, TwoGrantsOnOneOfferTurnNoThanksIntoPlayOnce) {
    StartOn(LevelJson("Default", ""));
    ASSERT_EQ(Entries().size(), 2u);
    // Read before either grant, while the button is untouched, to compare with its opacity once it
    // has been hidden.
    const float opacity = Offer().bNoThanks->image->color.a;
    // Entries() is evaluated once, before the first ad, so the second entry must outlive the first
    // grant for its pointer to stay good.
    for (BonusButton* entry : Entries()) Take(*entry);
    EXPECT_EQ(BonusModule::GetActiveBonuses().size(), 2u);
    EXPECT_EQ(Counted(CustomEvent::BonusGranted), 2);
    RunFor(1.1f);
    EXPECT_FALSE(Offer().bNoThanks->Object().IsActive());
    EXPECT_EQ(Offer().bNoThanks->image->color.a, opacity) << "for the next offer";
    EXPECT_TRUE(PlayButtonIsUp());
}

TEST_F(Bonuses, AnAdLeftEarlyGrantsNothing) {
    StartOn(LevelJson("Default", ""));
    AwaitRewardedAd();
    BonusButton& entry = *Entries().front();
    Tap(*entry.bActivate);
    SkipAd();
    // The entry can be tapped again, so leaving the ad does not use up the offer.
    EXPECT_TRUE(entry.bActivate->interactable);
    EXPECT_THAT(BonusModule::GetActiveBonuses(), IsEmpty());
    EXPECT_TRUE(Offer().bNoThanks->Object().IsActive());
    EXPECT_FALSE(Home().bPlay->Object().IsActive());
}

TEST_F(Bonuses, NoThanksPutsPlayBackAndTheFirstLevelOffersNothing) {
    StartOn(LevelJson("Default", ""));
    Tap(*Offer().bNoThanks);
    EXPECT_THAT(Offered(), IsEmpty());
    EXPECT_TRUE(PlayButtonIsUp());

    // The same level file, now started as level 1: play is up with no offer to decline first.
    StartOn(LevelJson("Default", ""), 1);
    EXPECT_THAT(Offered(), IsEmpty());
    EXPECT_TRUE(PlayButtonIsUp());
}

// A weapon bonus that ends, or that the level excludes, gives back the level's own weapon, not the bow.
TEST_F(Bonuses, EveryLevelIsPlayedWithItsOwnWeaponUnlessABonusReplacesIt) {
    // `storedForGood` is the stored key of a bonus unlocked for good, or null for none, and `held`
    // picks the weapon expected in the player's hands.
    const struct {
        std::string_view type;
        const char* storedForGood;
        Slot held;
    } cases[]{
        {"Default", nullptr, BowOf},        {"Rifle", nullptr, RifleOf},
        {"Sniper", nullptr, SniperGunOf},   {"Default", "BONUSGrenade", LauncherOf},
        {"Rifle", "BONUSGrenade", RifleOf}, {"Sniper", "BONUSPistol", SniperGunOf},
    };
    for (const auto& [type, storedForGood, held] : cases) {
        const bool ordinary = type == "Default";
        const std::string name =
            std::string(type) + (storedForGood ? std::string(" with ") + storedForGood : "");
        SCOPED_TRACE(name);
        options.dataDir = folder.PathOf(name);
        // Captures the pointer by value, as the hook outlives this pass of the loop. It is set
        // anew for each case, so a case with null stores nothing.
        options.beforeStart = [storedForGood] {
            if (storedForGood) Prefs::SetInt(storedForGood, BonusModule::FULLY_UNLOCK);
        };
        // Default levels exclude nothing, while Rifle and Sniper levels exclude all three weapon
        // bonuses.
        StartOn(LevelJson(std::string(type), ordinary ? "" : R"("Pistol", "Rifle", "Grenade")"));
        // The condition turns into the expected count, 1 or 0. Default with BONUSGrenade gives 1,
        // while Rifle with BONUSGrenade gives 0, since a stored bonus that the level excludes is
        // not active.
        EXPECT_EQ(BonusModule::GetActiveBonuses().size(), storedForGood && ordinary);
        PlayFromHome();
        EXPECT_TRUE(ThePlayer().IsHolding(held(ThePlayer())));
    }
}

TEST_F(Bonuses, EnteringHomeOrPlayingDeactivatesEveryBonusInOrderExcludedOnesIncluded) {
    StartOn(LevelJson("Rifle", R"("Pistol", "Rifle", "Grenade")"));
    // Returns the matching lines in the order logged and empties the log, so that the second call
    // sees just what PlayFromHome added.
    const auto deactivations = [this] {
        std::vector<std::string> lines;
        std::ranges::copy_if(log.infos, std::back_inserter(lines),
                             [](const std::string& line) { return line.ends_with(" deactivated"); });
        log.infos.clear();
        return lines;
    };
    // The matcher demands these three lines exactly once each and in this order, so a repeated
    // deactivation fails as well as a missing one.
    const auto all = ElementsAre("gin deactivated", "riflegun deactivated", "grenade deactivated");
    EXPECT_THAT(deactivations(), all) << "at the first home screen";
    PlayFromHome();
    EXPECT_THAT(deactivations(), all);
}

TEST_F(Bonuses, ShowingTheOfferAgainStartsFromNoEntries) {
    StartOn(LevelJson("Default", ""));
    // The start has already shown the offer once. Entries kept from that showing would bring the
    // count to 4 instead of 2.
    Offer().Display();
    Step();
    EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(Bonuses, AKeyThatNamesNoBonusIsInactiveAndGrantingItOnlyWarns) {
    StartOn(LevelJson("Default", ""));
    BonusModule::UnlockBonus("Bear", 2);
    EXPECT_FALSE(BonusModule::IsBonusActive("Bear"));
    EXPECT_THAT(BonusModule::GetActiveBonuses(), IsEmpty());
    EXPECT_THAT(log.warnings, ElementsAre("no bonus is named Bear"));
    log.warnings.clear();
}

}  // namespace
}  // namespace Testing
