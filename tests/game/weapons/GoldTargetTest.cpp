#include <gmock/gmock.h>

#include "Archery.h"
#include "engine/physics/RigidBody.h"
#include "game/core/DataManager.h"
#include "game/weapons/Cible.h"
#include "game/weapons/Gun.h"

namespace {

using namespace Orvane;

struct Volley {
    const char* name;
    std::vector<float> sideOffsets;  ///< Of each shot from the target's middle, fired together.
};

class GoldTarget : public Testing::Archery, public testing::WithParamInterface<Volley> {
protected:
    static std::vector<Cible*> Targets() { return TheMap().Object().FindAllInChildren<Cible>(); }

    /// The pistol's own shot, fired at the target from `sideOffset` beside the way straight at its middle.
    static void FireAt(const Cible& target, float sideOffset) {
        const Template& shot = static_cast<Gun&>(*ThePlayer().normalgun).shootingFX;
        const Vec3 from = target.Position() + Vec3(sideOffset, 0, -ShotDistance);
        SceneObject& copy = Instantiate(shot, from, NoRotation, &TheMap().Object());
        copy.Get<RigidBody>().AddForce(Axis::Forward * Firearm::DefaultForce);
    }

    static constexpr float ShotDistance = 1.5f;
};

// However many shots touch it in the same physics step, it pays and bursts once.
TEST_P(GoldTarget, PaysAndBurstsOnce) {
    PlayOn(Bystander, MeetChef, R"("goldTargets": [[0, 4, 15]])");
    ASSERT_EQ(Targets().size(), 1u);
    const Cible& target = *Targets().front();
    const int goldBefore = OVBehaviour::DATAMANAGER->HaveGold();
    const int paid = target.gold;

    for (const float offset : GetParam().sideOffsets) FireAt(target, offset);
    RunFor(0.5f);

    EXPECT_TRUE(Targets().empty());
    EXPECT_EQ(OVBehaviour::DATAMANAGER->HaveGold(), goldBefore + paid);
    EXPECT_EQ(ThePlayer().cible, 1);
    EXPECT_EQ(CountInLevel("GoldPieces"), 1);
    EXPECT_EQ(CountInLevel("Gold"), 1);
    EXPECT_EQ(CountInLevel("EmojiGold"), 1);
}

INSTANTIATE_TEST_SUITE_P(Shooting, GoldTarget,
                         testing::Values(Volley{"OneShot", {0}}, Volley{"TwoShotsAtOnce", {-0.3f, 0.3f}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
