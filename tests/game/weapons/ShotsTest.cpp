/*
 * Fires bows and guns at people placed in a small level and checks who gets hit. A test starts the
 * level, takes up the weapon, aims, fires and lets time run. Hits arrive through the game's
 * arrow-hit event and collect in a list whose order counts, while the people's states show what
 * the shot did to them. The recorder must be added after the level has started and after any hit
 * that only prepares the scene.
 */
#include <gmock/gmock.h>

#include "Archery.h"
#include "game/weapons/Ammo.h"
#include "game/weapons/Gun.h"

namespace {

using namespace Orvane;
using enum ArrowType;
constexpr PeopleID Chef = PeopleID::Chef, Nurse = PeopleID::Nurse, Pirate = PeopleID::Pirate;

/// Records whom the shots of the test hit, in order.
class Shots : public Testing::Archery {
protected:
    void RecordHits() {
        // The callback keeps a pointer to the fixture and appends to its list, so a person hit
        // twice would appear twice.
        TheGame().onArrowHit.Add([this](PeopleID hit, PeopleID, ArrowType) { hits.push_back(hit); });
    }

    /// Puts a gun in hand, loaded with `feeling`, and waits out its cooldown.
    void TakeUp(Weapon& weapon, ArrowType feeling) {
        auto& gun = static_cast<Gun&>(weapon);
        ThePlayer().ChangeWeapon(gun);
        Step();
        // Set a frame after the switch, so that it has the last word over a feeling assigned while
        // the weapon changes hands.
        gun.arrowType = feeling;
        RunFor(gun.cooldown);
    }

    static Vec3 Chest(PeopleID id) { return Person(id).target->Position(); }

    // Comparing names instead of ids makes a failed expectation print readable people.
    static std::vector<std::string_view> Names(const std::vector<PeopleID>& people) {
        std::vector<std::string_view> names;
        for (const PeopleID id : people) names.push_back(ToString(id));
        return names;
    }

    // Counts the shots that still exist below the map; one that has been destroyed no longer
    // counts.
    static int InFlight() { return static_cast<int>(TheMap().Object().FindAllInChildren<Ammo>().size()); }

    std::vector<PeopleID> hits;
};

struct Trigger {
    const char* name;
    // A pointer to a member, because the parameters are made before there is a player. The test
    // applies it to the current player with `.*`.
    Ref<Weapon> Player::*gun;
};

// GoogleTest finds this overload by the type's namespace and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const Trigger& trigger, std::ostream* out) {
    *out << trigger.name;
}

class Guns : public Shots, public testing::WithParamInterface<Trigger> {};

// A drag only aims; the finger must be lifted where it was put down.
TEST_P(Guns, FireOnATapAndNotAtTheEndOfADrag) {
    PlayOn(Bystander, MeetChef);
    TakeUp(*(ThePlayer().*GetParam().gun), Love);
    const Quat aimed = ThePlayer().Character->Object().LocalRotation();

    Drag(Middle(), Middle() + Vec2(0, 120));
    // Leaves time for a shot to show up, so the zero below does not merely mean that it was
    // counted too early.
    RunFor(0.3f);
    EXPECT_TRUE(ThePlayer().Character->Object().LocalRotation() != aimed) << "the drag did not aim";
    EXPECT_EQ(InFlight(), 0);

    // Counted straight after the tap, before the shot has time to land and vanish.
    Tap(Middle());
    EXPECT_EQ(InFlight(), 1);
}

INSTANTIATE_TEST_SUITE_P(Shooting, Guns,
                         testing::Values(Trigger{"Pistol", &Player::normalgun},
                                         Trigger{"GrenadeLauncher", &Player::grenadegun}),
                         [](const auto& info) { return info.param.name; });

enum class Shooter { Bow, Pistol };

struct LineOfFire {
    const char* name;
    Shooter shooter;
    ArrowType frontFeels;  ///< The shot carries `Love`.
    std::vector<PeopleID> hit;
};

void PrintTo(const LineOfFire& line, std::ostream* out) {
    *out << line.name;
}

class InLine : public Shots, public testing::WithParamInterface<LineOfFire> {};

// The Chef stands right in front of the Nurse, so a shot at the one flies on to the other.
TEST_P(InLine, AnArrowPassesThroughWhoeverHasItsFeelingAndAGunShotNever) {
    PlayOn(R"({"id": "Chef", "at": [0, 12]}, {"id": "Nurse", "at": [0, 16]})", MeetChef);
    // Gives the Chef the feeling of the case. This comes before RecordHits, or the preparing hit
    // would be listed as well.
    Hit(Chef, GetParam().frontFeels);
    RecordHits();

    if (GetParam().shooter == Shooter::Bow) {
        ASSERT_EQ(Nocked(), Love);
        Draw();
        AimAt(Chest(Chef));
        Loose();
    } else {
        TakeUp(*ThePlayer().normalgun, Love);
        AimAt(Chest(Chef));
        Tap(Middle());
    }
    RunFor(1);

    EXPECT_EQ(Names(hits), Names(GetParam().hit));
    // If the Chef is first in the list, the shot changed him to Love; otherwise it passed him and
    // he keeps what he felt before. The expected list must not be empty, since its front is read.
    EXPECT_EQ(Person(Chef).State(), GetParam().hit.front() == Chef ? Love : GetParam().frontFeels);
}

INSTANTIATE_TEST_SUITE_P(Shooting, InLine,
                         testing::Values(LineOfFire{"ArrowThroughTheLover", Shooter::Bow, Love, {Nurse}},
                                         LineOfFire{"ArrowStoppedByTheSad", Shooter::Bow, Sad, {Chef}},
                                         LineOfFire{
                                             "PistolShotStoppedByTheLover", Shooter::Pistol, Love, {Chef}}),
                         [](const auto& info) { return info.param.name; });

struct Blast {
    const char* name;
    Vec3 aim;  ///< Where the crosshair lies when the launcher fires; the Chef's chest when zero.
    std::vector<PeopleID> hit;
};

void PrintTo(const Blast& blast, std::ostream* out) {
    *out << blast.name;
}

class Grenade : public Shots, public testing::WithParamInterface<Blast> {};

// Within its range of three and a half metres stand the Chef and the Nurse; the Pirate stands beyond it.
TEST_P(Grenade, HitsEveryoneInRangeAndNobodyBeyond) {
    PlayOn(R"({"id": "Chef", "at": [-1, 15]}, {"id": "Nurse", "at": [1.2, 15]},
              {"id": "Pirate", "at": [5, 15]})",
           MeetChef);
    RecordHits();
    TakeUp(*ThePlayer().grenadegun, Angry);
    // Origin serves as the marker for "aim at the Chef", so a case cannot ask for a blast at the
    // origin itself.
    AimAt(GetParam().aim == Origin ? Chest(Chef) : GetParam().aim);
    Tap(Middle());
    RunFor(1);

    EXPECT_EQ(Names(hits), Names(GetParam().hit));
    for (const PeopleID id : {Chef, Nurse, Pirate}) {
        const bool wasHit = std::ranges::find(GetParam().hit, id) != GetParam().hit.end();
        EXPECT_EQ(Person(id).State(), wasHit ? Angry : Default) << ToString(id);
    }
    EXPECT_EQ(InFlight(), 0);
}

// Distances along the ground: from (0, 15) the Chef is 1 away, the Nurse 1.2 and the Pirate 5.
// From the Chef, the Nurse is 2.2 away and the Pirate 6. From (-4, 9) the nearest is the Chef at
// about 6.7, so nobody is hit.
INSTANTIATE_TEST_SUITE_P(Shooting, Grenade,
                         testing::Values(Blast{"OnTheGroundBetweenThem", {0, 0, 15}, {Chef, Nurse}},
                                         Blast{"OnOneOfThem", Origin, {Chef, Nurse}},
                                         Blast{"OnTheGroundFarFromAll", {-4, 0, 9}, {}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
