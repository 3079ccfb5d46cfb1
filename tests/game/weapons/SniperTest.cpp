#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/input/Touches.h"
#include "game/core/Cam.h"
#include "game/menus/MenuGame.h"
#include "game/menus/MenuWin.h"
#include "game/weapons/Bow.h"
#include "game/weapons/SniperGun.h"
#include "support/GameTest.h"

namespace {

using namespace Orvane;
using States = Game::States;

class Sniping : public Testing::GameTest {
protected:
    static SniperGun& TheGun() { return static_cast<SniperGun&>(*ThePlayer().sniperGun); }
    static SceneObject& Camera() { return OVBehaviour::CAM->ovCamera->Object(); }
    static bool ShowsGameScreen() { return TheGame().menuGame->Object().IsActive(); }

    /// Turns the player so that the camera, which looks down from the body's pitch, looks at `point`.
    static void AimAt(Vec3 point) {
        const Vec3 towards = point - Camera().Position();
        const float tilt = DeltaDegrees(0, ToEuler(Camera().LocalRotation()).x);
        const float pitch = glm::degrees(std::atan2(-towards.y, towards.z)) - tilt;
        ThePlayer().Character->Object().SetLocalRotation(Euler(pitch, 0, 0));
    }

    /// A sniper level with the officer straight ahead, looked at through the raised scope.
    void Scope() {
        StartOn(R"({"decor": "MapVille3", "type": "Sniper", "people": [{"id": "Officer", "at": [0, 15]}],
                    "missions": [{"feeling": "Devil", "first": "Officer"}]})");
        Play();
        RunFor(TheGun().cooldown);
        AimAt(Person(PeopleID::Officer).target->Position());
        TheGame().menuGame->bSniper->Click();
        RunFor(0.3f);
        ASSERT_TRUE(TheGun().isSniping);
    }

    /// Lifting the finger after a drag fires; a bullet on its way to a person slows the game down.
    void Fire() {
        const Vec2 middle = app->World().screenSize / 2.0f;
        Touches::Press(middle);
        Step();
        Touches::Move(middle + Vec2(0, 1));
        Step();
        Touches::Release(middle + Vec2(0, 1));
        Step();
    }
};

enum class FlightEnd { Reached, WonMeanwhile, LevelReplaced };

const char* NameOf(FlightEnd end) {
    switch (end) {
        case FlightEnd::Reached: return "Reached";
        case FlightEnd::WonMeanwhile: return "WonMeanwhile";
        case FlightEnd::LevelReplaced: return "LevelReplaced";
    }
    return "";
}

class SlowMotion : public Sniping, public testing::WithParamInterface<FlightEnd> {};

// However the flight ends, time, aim and camera come back, and the in-game screen only while playing.
TEST_P(SlowMotion, GivesBackTimeAimAndCamera) {
    Scope();
    const Vec3 cameraAt = Camera().LocalPosition();
    Fire();
    ASSERT_FLOAT_EQ(Time::Scale(), 0.1f);
    EXPECT_FALSE(ThePlayer().canMove);
    EXPECT_FALSE(ShowsGameScreen());

    Step(5);
    if (GetParam() == FlightEnd::WonMeanwhile) TheGame().Win();
    if (GetParam() == FlightEnd::LevelReplaced) TheGame().SetState(States::Home);
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 4));
    RunFor(0.5f);

    EXPECT_TRUE(ThePlayer().canMove);
    EXPECT_LT(glm::length(Camera().LocalPosition() - cameraAt), 1e-3f);
    EXPECT_EQ(ShowsGameScreen(), GetParam() == FlightEnd::Reached);
    EXPECT_EQ(TheGame().menuWin->Object().IsActive(), GetParam() == FlightEnd::WonMeanwhile);
    EXPECT_FALSE(TheGun().isSniping);
    EXPECT_EQ(ThePlayer().speedRot, 1);
}

INSTANTIATE_TEST_SUITE_P(Sniping, SlowMotion,
                         testing::Values(FlightEnd::Reached, FlightEnd::WonMeanwhile,
                                         FlightEnd::LevelReplaced),
                         [](const auto& info) { return NameOf(info.param); });

enum class Taken { Bow, Rifle, Pistol };

class ScopeUp : public Sniping, public testing::WithParamInterface<Taken> {
protected:
    static Weapon& Other() {
        const Player& player = ThePlayer();
        const Taken taken = GetParam();
        if (taken == Taken::Bow) return *player.bow;
        return taken == Taken::Rifle ? *player.riflegun : *player.normalgun;
    }
};

// A level or a bonus that hands over another weapon finds the aim at full speed.
TEST_P(ScopeUp, IsClearedByPuttingTheGunAway) {
    Scope();
    EXPECT_EQ(ThePlayer().speedRot, 0.5f);
    ThePlayer().ChangeWeapon(Other());
    Step();

    EXPECT_EQ(ThePlayer().speedRot, 1);
    EXPECT_FALSE(TheGun().isSniping);
}

INSTANTIATE_TEST_SUITE_P(Sniping, ScopeUp, testing::Values(Taken::Bow, Taken::Rifle, Taken::Pistol),
                         [](const auto& info) {
                             return info.param == Taken::Bow     ? "ForTheBow"
                                    : info.param == Taken::Rifle ? "ForTheRifle"
                                                                 : "ForThePistol";
                         });

}  // namespace
