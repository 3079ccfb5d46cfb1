/*
 * Shoots the bow at several angles and holding times and measures how the shot feels: where the
 * arrow crosses the stage compared with the crosshair, how soon it leaves, and how soon the bow is
 * ready again. The aim is taken at release, then the arrow is followed frame by frame. Both times
 * count from the release, so the reload limit includes the wait before the arrow leaves.
 */
#include <gmock/gmock.h>

#include "Archery.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Cam.h"
#include "game/menus/MenuGame.h"

namespace {

using namespace Orvane;

/// How far from the crosshair's point an arrow may cross the stage: a person is wider than twice this.
constexpr float Spread = 0.25f;
constexpr float MostSecondsToLeave = 0.15f;
constexpr float MostSecondsToReload = 0.6f;

struct Aim {
    const char* name;
    float yaw;
    float pitch;  ///< Positive looks down.
    float heldSeconds;
};

class ShotFeel : public Testing::Archery, public testing::WithParamInterface<Aim> {
protected:
    /// Where the crosshair's ray, or the path of `arrow` from `from` to `to`, crosses the stage's depth.
    static Vec3 AtStageDepth(Vec3 from, Vec3 to) {
        const float depth = Map::StageCenter.z;
        // The factor may lie far outside 0 to 1, so a short piece of the line is enough. From z 0
        // to z 0.5 with the stage at 15, it is 30 and the line is extended thirty times. The two
        // points must differ in z.
        return glm::mix(from, to, (depth - from.z) / (to.z - from.z));
    }

    static Vec3 CrosshairAtStage() {
        const Vec2 crosshair = TheGame().menuGame->iTarget->Get<RectTransform>().ScreenPosition();
        const Ray ray = OVBehaviour::CAM->ovCamera->ScreenPointToRay(crosshair);
        return AtStageDepth(ray.origin, ray.origin + ray.direction);
    }
};

// Measured in game time, from the frame in which the finger is lifted.
TEST_P(ShotFeel, LandsOnTheCrosshairAndComesBackQuickly) {
    PlayOn(Bystander, MeetChef);
    ThePlayer().Character->Object().SetLocalRotation(Euler(GetParam().pitch, GetParam().yaw, 0));
    Draw();
    RunFor(GetParam().heldSeconds);
    Loose();
    const double releasedAt = Time::Now();
    // Read before the arrow is waited for, so later camera movement cannot shift the point it is
    // measured against.
    const Vec3 aimedAt = CrosshairAtStage();

    ASSERT_TRUE(RunUntilLoosed());
    const double leftAt = Time::Now();
    // This reference turns false once the arrow is destroyed, which the loop checks after each
    // step before reading a position.
    const Ref<SceneObject> arrow = &Loosed().at(0)->Object();
    Vec3 before = arrow->Position();
    // A z of 0 stands for "has not crossed yet".
    Vec3 landedAt{0};
    bool reloaded = false;
    double reloadedAt = 0;
    for (int frame = 0; frame < 60 && arrow && (landedAt.z == 0 || !reloaded); ++frame) {
        Step();
        if (!reloaded && TheBow().canShoot && TheBow().NockedArrow()) {
            reloaded = true;
            reloadedAt = Time::Now();
        }
        if (!arrow) break;
        const Vec3 now = arrow->Position();
        // An arrow can jump over the stage's depth within one frame, so the crossing is
        // interpolated between the last position before it and the first one at or behind it.
        if (landedAt.z == 0 && before.z < Map::StageCenter.z && now.z >= Map::StageCenter.z) {
            landedAt = AtStageDepth(before, now);
        }
        before = now;
    }

    ASSERT_NE(landedAt.z, 0) << "the arrow stopped short of the stage";
    EXPECT_LT(glm::length(landedAt - aimedAt), Spread)
        << "landed at " << landedAt.x << ", " << landedAt.y << " for " << aimedAt.x << ", " << aimedAt.y;
    EXPECT_LE(leftAt - releasedAt, MostSecondsToLeave);
    ASSERT_TRUE(reloaded);
    EXPECT_LE(reloadedAt - releasedAt, MostSecondsToReload);
}

INSTANTIATE_TEST_SUITE_P(Bows, ShotFeel,
                         testing::Values(Aim{"Ahead", 0, 0, 0}, Aim{"RightAndHeld", 30, 0, 1},
                                         Aim{"Up", 0, -12, 0.3f}, Aim{"DownAndLeft", -20, 3, 0},
                                         Aim{"FarRight", 40, 2, 0.1f}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
