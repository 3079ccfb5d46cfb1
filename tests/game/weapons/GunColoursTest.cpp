/*
 * Starts a level that hands over a gun while a feeling other than the first is chosen, then
 * compares the gun's materials one by one with the colours kept for that feeling.
 */
#include <gmock/gmock.h>

#include "game/core/UnlockManager.h"
#include "game/weapons/LongGun.h"
#include "support/GameTest.h"

namespace {

using namespace Orvane;

class GunColours : public Testing::GameTest, public testing::WithParamInterface<const char*> {};

// A gun handed over with an earlier level's feeling still chosen wears that feeling, not the first one.
TEST_P(GunColours, AreThoseOfTheFeelingItFires) {
    StartOn(std::string(R"({"decor": "MapVille3", "type": ")") + GetParam() +
            R"(", "people": [{"id": "Chef", "at": [0, 20]}],
                            "missions": [{"feeling": "Devil", "first": "Chef"}]})");
    const std::vector<ArrowPtr> ammos = ThePlayer().unlockManager->SortedAmmos();
    // Set before Play, so the choice already stands when the level begins. Index 2 is the third of
    // the sorted ammos, hence ammos[2] below.
    ThePlayer().currentEmoji = 2;
    Play();
    RunFor(0.5f);
    const auto& gun = static_cast<const LongGun&>(*ThePlayer().currentWeapon);
    // Without this, an empty list would pass the loop uncompared.
    ASSERT_FALSE(gun._materials.empty());
    for (std::size_t k = 0; k < gun._materials.size(); ++k) {
        EXPECT_EQ(gun._materials[k]->color, ammos[2]->rifleMats.at(k)) << "material " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Weapons, GunColours, testing::Values("Rifle", "Sniper"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
