#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/Cam.h"
#include "game/weapons/Bow.h"
#include "support/GameTest.h"

namespace {

using namespace Engine;
using namespace Orvane;

/// A phone held upright comes first: it places the weapons as they are modelled.
constexpr std::array Screens{Vec2(540, 1170), Vec2(1080, 2520), Vec2(1280, 720), Vec2(2400, 1000)};

/// Aiming stops this many degrees either side of level.
constexpr float PitchLimit = 40;

class WeaponPlacement : public Testing::GameTest {
protected:
    static Camera& TheCamera() { return *OVBehaviour::CAM->ovCamera; }

    /// On a screen of that size, with the body at that pitch and turned a little to the right.
    void Show(Vec2 screen, float pitch) {
        app->World().screenSize = screen;
        ThePlayer().Character->Object().SetLocalRotation(Euler(pitch, 30, 0));
        Step();
    }

    /// Of the width and height of the picture, from its lower left corner.
    static Vec2 ShareOfScreen(Vec3 point) { return Vec2(TheCamera().WorldToScreen(point)) / Screen::Size(); }

    /// Where, in the camera's space, what the bow fires along meets the plane at that distance ahead.
    static Vec3 LineOfFireAt(float distance) {
        const SceneObject& view = TheCamera().Object();
        const SceneObject& line = *ThePlayer().bow->_shootDirection;
        const Vec3 from = view.ToLocal(line.Position());
        const Vec3 along = view.ToLocal(line.Position() + line.Forward()) - from;
        return from + along * (distance - from.z) / along.z;
    }
};

// Each weapon's grip holds its place in the picture: it turns with the view, and a wider or taller screen
// moves it out with the picture's edges rather than into the middle.
TEST_F(WeaponPlacement, KeepsEachWeaponInTheLowerRightAtEveryPitchOnEveryScreen) {
    PlayOn(R"({"id": "Chef", "at": [0, 20]})", R"({"feeling": "Devil", "first": "Chef"})");
    Player& player = ThePlayer();
    for (const Ref<Weapon>& weapon :
         {Ref<Weapon>(player.bow), player.normalgun, player.grenadegun, player.riflegun, player.sniperGun}) {
        SCOPED_TRACE(weapon->Object().name);
        player.ChangeWeapon(*weapon);
        Show(Screens[0], 0);
        const Vec2 upright = ShareOfScreen(weapon->Position());
        EXPECT_GT(upright.x, 0.6f);
        EXPECT_LT(upright.y, 0.4f);
        for (const Vec2 screen : Screens) {
            for (const float pitch : {-PitchLimit, 0.0f, PitchLimit}) {
                Show(screen, pitch);
                const Vec2 share = ShareOfScreen(weapon->Position());
                EXPECT_NEAR(share.x, upright.x, 0.005f)
                    << screen.x << " x " << screen.y << ", pitch " << pitch;
                EXPECT_NEAR(share.y, upright.y, 0.005f)
                    << screen.x << " x " << screen.y << ", pitch " << pitch;
            }
        }
    }
}

// The bow moves across the view on a wide screen; its arrows must still come down where the crosshair is.
TEST_F(WeaponPlacement, AimsTheBowAtTheSamePointOfTheViewOnEveryScreen) {
    constexpr float StageDistance = 17;
    PlayOn(R"({"id": "Chef", "at": [0, 20]})", R"({"feeling": "Devil", "first": "Chef"})");
    Show(Screens[0], 0);
    const Vec3 upright = LineOfFireAt(StageDistance);
    for (const Vec2 screen : Screens) {
        Show(screen, PitchLimit / 2);
        EXPECT_TRUE(Testing::IsNear(LineOfFireAt(StageDistance), upright, 0.02f))
            << screen.x << " x " << screen.y;
    }
}

}  // namespace
