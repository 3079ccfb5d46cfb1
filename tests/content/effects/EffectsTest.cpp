/*
 * Spawns the particle effects in a bare world, steps time forward and checks how they live and
 * end. Bursts must remove themselves once their last particle has died, while the other named
 * effects must still be drawing after half a minute. The helpers count living particles or collect
 * what would be drawn. Further tests cover fire under a scaled parent, the replacement of one cry
 * by another, stopping a large fire and the colours of weapon effects.
 */
#include <algorithm>
#include <map>
#include <set>

#include "content/effects/Effects.h"
#include "content/effects/LargeFire.h"
#include "content/effects/WeaponEffects.h"
#include "engine/render/DrawQueue.h"
#include "support/AssetsTest.h"

namespace Content {
namespace {

using namespace Engine;

// The named effects that must end by themselves; a name missing here is expected to go on drawing.
const std::set<std::string> BurstNames{"CakeExplosion", "Confetti Cannon",     "EmojiAngel",
                                       "EmojiGold",     "EmojiZombie",         "Gold",
                                       "HeartPoof",     "SmallSmokeExplosion", "SmokeExplosionDark"};

class EffectsTest : public Testing::AssetsTest {
protected:
    // Returns a copy, because the list it searches is local. An unknown name gives an empty
    // template.
    static Template Named(std::string_view name) {
        const std::vector<Template> effects = NamedEffects();
        const auto found = std::ranges::find(effects, name, &Template::name);
        return found == effects.end() ? Template{} : *found;
    }

    static int ParticleCount(const SceneObject& effect) {
        int count = 0;
        for (const auto* system : effect.FindAllInChildren<ParticleSystem>())
            count += system->ParticleCount();
        return count;
    }

    static DrawQueue Drawn(const SceneObject& effect) {
        DrawQueue queue;
        // Collects from a viewpoint 15 units from the origin, so the result can be examined
        // without rendering a frame.
        queue.Begin({.position = {0, 0, -15}});
        for (const Renderer* renderer : effect.FindAllInChildren<Renderer>()) queue.Collect(*renderer);
        return queue;
    }

    void ExpectToEndWithoutBeingCutOff(const Template& burst, float withinSeconds) {
        const Ref<SceneObject> effect = Instantiate(burst);
        int most = 0;
        int last = 0;
        // The reference turns false once the effect is destroyed, which ends the loop. The count
        // is taken before each step, so `last` belongs to the frame before the effect went: zero
        // means that no living particle was cut off. `most` rules out an effect that never
        // emitted.
        for (float time = 0; effect && time < withinSeconds; time += Testing::FrameSeconds) {
            last = ParticleCount(*effect);
            most = std::max(most, last);
            Step();
        }
        EXPECT_FALSE(effect) << burst.name;
        EXPECT_GT(most, 0) << burst.name;
        EXPECT_EQ(last, 0) << burst.name;
    }
};

TEST_F(EffectsTest, BurstsEndByThemselves) {
    for (const std::string& name : BurstNames) ExpectToEndWithoutBeingCutOff(Named(name), 5);
    ASSERT_EQ(ImpactEffects().size(), 12u);
    for (const Template& impact : ImpactEffects()) ExpectToEndWithoutBeingCutOff(impact, 2);
}

TEST_F(EffectsTest, TheOthersShowUntilTheyAreDestroyed) {
    std::map<std::string, Ref<SceneObject>> effects;
    for (const Template& effect : NamedEffects()) effects[effect.name] = Instantiate(effect);
    // A second effect of a name would leave the registry without every effect after it.
    EXPECT_EQ(effects.size(), NamedEffects().size());
    EXPECT_EQ(effects.size(), 40u);
    RunFor(30.5f);
    for (const auto& [name, effect] : effects) {
        // An effect that is gone counts as not drawing, and the test before `&&` keeps it from
        // being dereferenced.
        EXPECT_EQ(effect && !Drawn(*effect).Items().empty(), !BurstNames.contains(name)) << name;
    }
}

TEST_F(EffectsTest, FireRisesWhicheverWayItIsSpawnedAndGrowsWithAGiant) {
    SceneObject& giant = world.AddRoot("Giant");
    giant.SetLocalScale(4);
    // Spawned with its forward axis turned upwards, under a parent of four times the size.
    const SceneObject& fire = Instantiate(Named("Fire"), Origin, LookRotation(Axis::Up), &giant);
    RunFor(1);
    const DrawQueue queue = Drawn(fire);
    Bounds flames;
    for (const Vertex& vertex : queue.Loose().vertices) flames.Include(vertex.position);
    // The height shows that the parent's scale reaches the flames, and the lowest vertex that none
    // of them sink below the origin.
    EXPECT_GT(flames.max.y, 6);
    EXPECT_GT(flames.min.y, 0);
}

TEST_F(EffectsTest, ASecondCryReplacesTheOneThatNobodyWouldRemove) {
    SceneObject& head = world.AddRoot("Head");
    const Ref<SceneObject> first = Instantiate(Named("CryFx"), &head);
    const Ref<SceneObject> second = Instantiate(Named("CryFx"), &head);
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST_F(EffectsTest, OneStopPutsOutALargeFire) {
    SceneObject& prop = world.AddRoot("Prop");
    ParticleSystem& fire = AddLargeFire(prop);
    RunFor(3);
    EXPECT_GT(ParticleCount(prop), 0);
    // The count takes in every system under the prop, so this one call has to stop them all. The
    // 2.1 seconds let the particles already alive die out.
    fire.Stop();
    RunFor(2.1f);
    EXPECT_EQ(ParticleCount(prop), 0);
}

TEST_F(EffectsTest, EveryPartOfAWeaponEffectCanBeRecoloured) {
    SceneObject& bullet = world.AddRoot("Bullet");
    AddMuzzleFlash(bullet, 1, Firing::Once);
    AddProjectileGlow(bullet, 1);
    AddProjectileImpact(bullet, 1);
    for (const auto* system : bullet.FindAllInChildren<ParticleSystem>()) {
        // Fatal on failure, because the next line dereferences the gradient.
        ASSERT_TRUE(system->colorOverLifetime);
        EXPECT_NE(system->colorOverLifetime->colorKeys.back().color, White);
    }
}

}  // namespace
}  // namespace Content
