/*
 * Plays out what happens when arrows give people a feeling: alone, as a pair with others looking
 * on, and when a partner is lost on the way. Each Story row holds the clips and effects expected
 * for one feeling, and the Feeling tests run once for each row. They hit people, let game time
 * pass and compare the clips, effects and states that follow. The Reactions tests share the same
 * street but take no rows; they cover the search for partners, special people, missing body parts
 * and rifle levels.
 */
#include "support/StreetTest.h"

namespace {

using namespace Orvane;
using enum ArrowType;
using Reactions = Testing::StreetTest;

struct Story {
    ArrowType feeling;
    std::string ownEffect;
    std::string pairClip;
    std::string pairEffect;  ///< Appears in the level at some point.
    std::string bystanderClip;
    std::string bystanderEffect;
    // How long the pair's story may take. The pair test waits one second less, so 9 seconds by
    // default and 6 for the row that sets 7.
    float pairSeconds = 10;
};

// GoogleTest finds this function by the type of its argument, and PrintToStringParamName builds
// the test names from its output. The text must therefore differ from row to row and contain only
// characters that a test name allows.
void PrintTo(const Story& story, std::ostream* out) {
    *out << ToString(story.feeling);
}

class Feeling : public Testing::StreetTest, public testing::WithParamInterface<Story> {
protected:
    void SetUp() override { PlayOn(Five, FarFetched); }

    // Covers the traces a feeling can leave behind: clip, state, both effect slots, horns, wings,
    // head scale and height. The scale must match exactly, while the height may be off by 0.01.
    static void ExpectIdle(PeopleID id) {
        const People& person = Person(id);
        EXPECT_EQ(ClipOf(id), "Base Default");
        EXPECT_EQ(person.State(), ArrowType::Default);
        EXPECT_FALSE(person.fx || person.fx2 || person.horns->IsActive() || person.wings->IsActive());
        EXPECT_EQ(person.Head->LocalScale(), UnitScale);
        EXPECT_NEAR(person.Position().y, 0, 0.01f);
    }
};

TEST_P(Feeling, AloneShowsItsEffectStaysPutAndEndsAfterTenSeconds) {
    const Story& story = GetParam();
    const Vec3 start = Person(Chef).Position();
    Hit(Chef, story.feeling);
    EXPECT_EQ(NameOf(Person(Chef).fx), story.ownEffect);
    EXPECT_EQ(Person(Chef).horns->IsActive(), story.feeling == Devil);
    EXPECT_EQ(Person(Chef).wings->IsActive(), story.feeling == Angel);

    // The feeling must still hold 9.8 seconds after Hit returns and be gone at 10.8, which
    // brackets an end at ten seconds from both sides.
    RunFor(9.8f);
    EXPECT_EQ(FeelingOf(Chef), story.feeling);
    EXPECT_TRUE(Testing::IsNear(Person(Chef).Position(), start));
    // A feeling without a partner draws no reaction from the people around.
    EXPECT_EQ(ClipOf(Pirate), "Base Default");
    RunFor(1);
    ExpectIdle(Chef);
}

TEST_P(Feeling, APairMeetsActsItOutBeforeBystandersAndReturnsToIdle) {
    const Story& story = GetParam();
    PeopleID reported{};
    // The listener runs for both hits and overwrites the value each time, so what counts is the
    // partner reported for Nurse, who is hit last.
    TheGame().onArrowHit.Add([&](PeopleID, PeopleID partner, ArrowType) { reported = partner; });
    Hit(Chef, story.feeling);
    RunFor(1);
    Hit(Nurse, story.feeling);
    EXPECT_EQ(reported, Chef);

    // The flags latch with |= because the pair's clip, its effect and the bystander's reaction
    // need not show in the same frame. A row without a pairEffect starts with that flag already
    // set.
    bool pairActed = false, effectShown = story.pairEffect.empty(), bystanderActed = false;
    const auto sawEverything = [&] {
        pairActed |= ClipOf(Chef) == story.pairClip;
        effectShown |= CountInLevel(story.pairEffect) > 0;
        // Here the clip and the effect must be seen together in one frame.
        bystanderActed |=
            ClipOf(Pirate) == story.bystanderClip && NameOf(Person(Pirate).fx) == story.bystanderEffect;
        return pairActed && effectShown && bystanderActed;
    };
    EXPECT_TRUE(RunUntil(sawEverything, story.pairSeconds - 1))
        << "pair " << pairActed << ", effect " << effectShown << ", bystander " << bystanderActed;
    // The pair has to end up within 4 units of each other. Clown is exempt, as its pair acts by
    // throwing.
    if (story.feeling != Clown) {
        EXPECT_LT(Distance(Person(Chef).Position(), Person(Nurse).Position()), 4);
    }
    // A bystander plays a clip and shows an effect but never takes on the feeling, so its state
    // stays Default.
    EXPECT_EQ(FeelingOf(Pirate), ArrowType::Default);

    // Thirteen seconds outlast the longest pairSeconds, which is 10.
    RunFor(13);
    for (const PeopleID id : {Chef, Nurse, Pirate}) ExpectIdle(id);
}

TEST_P(Feeling, APartnerLostOnTheWayEndsTheStoryQuietly) {
    // The second hit must change Chef's feeling, so the Devil row switches to Angel and the others
    // switch to Devil.
    const ArrowType other = GetParam().feeling == Devil ? Angel : Devil;
    // The delays break the pair at three different moments of its story. The 16 seconds in each
    // round also outlast Chef's new feeling, which ends after about ten when alone, before both
    // are hit again.
    for (const float delay : {0.1f, 1.5f, 2.2f}) {
        Hit(Chef, GetParam().feeling);
        Hit(Nurse, GetParam().feeling);
        RunFor(delay);
        Hit(Chef, other);
        EXPECT_EQ(Person(Nurse).Partner(), nullptr);
        RunFor(16);
        ExpectIdle(Nurse);
    }
}

// Three TEST_P bodies times eleven rows make 33 tests. Only the Scary row overrides pairSeconds.
INSTANTIATE_TEST_SUITE_P(
    Each, Feeling,
    testing::Values(Story{Love, "Heart", "Kiss", "HeartPoof", "Crying", "EmojiLoveheart"},
                    Story{Sad, "CryFx", "Kneel", "CloudRain", "Console", ""},
                    Story{Angry, "Fire", "Fight", "SmokeFight", "Cheer", "Whoo"},
                    Story{Vomit, "Vomit", "Vomit", "Vomit 1", "Disgust", "Berk"},
                    Story{Clown, "ClownHead", "Throw", "CakeExplosion", "Laugh", "Haha"},
                    Story{Cool, "CoolGlasses", "BreakDance", "DiscoBall", "Chill", "Yeah"},
                    Story{Devil, "", "Spell", "MagicCircle", "Scare", "ScaredFx"},
                    Story{Scary, "ScaredFx", "FallingDown", "SmokeExplosionDark", "Pointing", "Haha", 7},
                    Story{Happy, "Flower", "Excited", "", "Base Happy", "SmallFlower"},
                    Story{Angel, "", "Base Angel", "CloudLight", "Praying", ""},
                    Story{Hungry, "HungryBulle", "Hold", "SteakCook", "Belly", "Grr"}),
    testing::PrintToStringParamName());

TEST_F(Reactions, EveryVariantOfEveryVoiceExists) {
    PlayOn(Five, FarFetched);
    // The parity of draw passes true and false in turn, so each voice is called 50 times with
    // either value.
    for (int draw = 0; draw < 100; ++draw) {
        for (const auto& voice : Person(Chef).PeopleSound->PlaySound.entries) voice(draw % 2 == 0);
    }
    RunFor(1.1f);
}

TEST_F(Reactions, AnAngelStillFloatingIsNotLiftedAgainByANewPartner) {
    PlayOn(Five, FarFetched);
    Hit(Chef, Angel);
    Hit(Nurse, Angel);
    // Chef must already be in the air when Pirate is hit, and must become Pirate's partner;
    // otherwise a second lift could not be provoked. Both conditions are therefore asserted before
    // the outcome is checked.
    ASSERT_TRUE(RunUntil([] { return Person(Chef).Position().y > 0.5f; }));
    Hit(Pirate, Angel);
    ASSERT_EQ(Person(Pirate).GetPartnerID(), Chef);
    RunFor(12);
    for (const PeopleID id : {Chef, Nurse, Pirate}) {
        EXPECT_NEAR(Person(id).Position().y, 0, 0.01f);
        EXPECT_FALSE(Person(id).isAngel);
    }
}

TEST_F(Reactions, TheSearchPrefersTheMissionsPeopleAndLinksStayOneSided) {
    PlayOn(Five, FarFetched);
    Hit(Chef, Devil);
    const People::Match unnamed = Person(Pirate).SearchPeopleByState(Devil);
    EXPECT_EQ(unnamed.foundPerson, &Person(Chef));
    EXPECT_EQ(unnamed.numberFoundPersons, 4);

    // Officer is hit after Chef and still wins the search, so the result does not depend on who
    // was hit first.
    Hit(Officer, Devil);
    const People::Match named = Person(Pirate).SearchPeopleByState(Devil);
    EXPECT_EQ(named.foundPerson, &Person(Officer));
    EXPECT_EQ(named.numberFoundPersons, 2);
    // The third argument leaves a person out of the search, which brings Chef back as the match.
    // With 2 instead of 30 as the second argument nobody matches, and foundPerson is null.
    EXPECT_EQ(Person(Pirate).SearchPeopleByState(Devil, 30, &Person(Officer)).foundPerson, &Person(Chef));
    EXPECT_EQ(Person(Pirate).SearchPeopleByState(Devil, 2).foundPerson, nullptr);

    // Officer's link moves on to Pirate while Chef's still names Officer. A partner link is not
    // proof that the partner links back.
    Hit(Pirate, Devil);
    EXPECT_EQ(Person(Officer).GetPartnerID(), Pirate);
    EXPECT_EQ(Person(Chef).GetPartnerID(), Officer);
}

TEST_F(Reactions, SpecialPeopleAreNoBystanders) {
    PlayOn(Five, FarFetched);
    Person(Pirate).isSpecial = true;
    Hit(Chef, Clown);
    Hit(Nurse, Clown);
    // Punk is the control: the same pair does draw a reaction from someone who is not special.
    EXPECT_EQ(ClipOf(Punk), "Laugh");
    EXPECT_EQ(ClipOf(Pirate), "Base Default");
}

TEST_F(Reactions, APersonWithoutAHeadGoesWithoutHeadEffects) {
    PlayOn(Five, FarFetched);
    for (const PeopleID id : {Chef, Nurse, Pirate}) Person(id).Head = Person(id).Hand = nullptr;
    for (int type = 1; type < ArrowTypeCount; ++type) {
        Hit(Chef, static_cast<ArrowType>(type));
        Hit(Nurse, static_cast<ArrowType>(type));
        // Four seconds are shorter than a feeling lasts, so later hits land on people who are
        // still acting out the one before.
        RunFor(4);
    }
}

TEST_F(Reactions, OnARifleLevelLoveAndSicknessGatherTheCrowd) {
    // Each row is checked one second before its time is up and again half a second after: at 29
    // and 30.5 seconds for Love, at 9 and 10.5 for Vomit.
    for (const auto& [feeling, clip, seconds] : {std::tuple{Love, "Kiss", 30.0f}, {Vomit, "Vomit", 10.0f}}) {
        PlayOn(Five, R"({"crowd": "Disco", "feeling": "Cool"})", R"("type": "Rifle")");
        Hit(Nurse, feeling);
        RunFor(seconds - 1);
        for (const Ref<People>& person : TheMap().peoples) {
            // The sibling index picks a person's place among the clock points, which lie 2 units
            // from the stage centre. The at call throws if there are fewer points than siblings.
            const Vec3 place = TheMap().GetClockPoints().at(person->Object().SiblingIndex());
            EXPECT_NEAR(Distance(place, Map::StageCenter), 2, 1e-3f);
            EXPECT_LT(Distance(person->Position(), place), 1.1f);
            EXPECT_EQ(ClipOf(person->idPeople), clip);
            // The whole crowd plays the clip, but only Nurse, who was hit, carries the feeling.
            EXPECT_EQ(person->State(), person->idPeople == Nurse ? feeling : ArrowType::Default);
        }
        RunFor(1.5f);
        EXPECT_EQ(ClipOf(Pirate), "Base Default");
    }
}

}  // namespace
