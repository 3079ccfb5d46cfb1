/*
 * Checks the conventions of rotation, parenting and random draws on values that can be worked out
 * by hand. The world fixture supplies the objects for the transforms; the random source is tested
 * on its own.
 */
#include <set>

#include "support/WorldTest.h"

namespace {

using namespace Engine;
using Testing::IsNear;
using Space = Testing::WorldTest;

TEST_F(Space, EulerAnglesAreLeftHandedAndReadBackWrapped) {
    // Positive pitch looks down and positive yaw turns right. Angles read back from 0 up to 360,
    // so -40 returns as 320.
    EXPECT_TRUE(IsNear(Euler(90, 0, 0) * Axis::Forward, -Axis::Up));
    EXPECT_TRUE(IsNear(Euler(0, 90, 0) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(IsNear(ToEuler(Euler(-40, 200, 15)), {320, 200, 15}));
    // At a pitch of 90 yaw and roll turn about the same axis. The reading puts it all into yaw,
    // with a wider tolerance because precision is poor there.
    EXPECT_TRUE(IsNear(ToEuler(Euler(90, 30, 0)), {90, 30, 0}, 0.1f));
    EXPECT_TRUE(IsNear(LookRotation(Axis::Up) * Axis::Forward, Axis::Up));
}

TEST_F(Space, ReparentingKeepsTheWorldPoseAndCopiesKeepTheirLocalScale) {
    SceneObject& parent = world.AddRoot("parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalRotation(Euler(0, 90, 0));
    parent.SetLocalScale(0.1f);

    SceneObject& moved = world.AddRoot("moved");
    moved.SetPosition({5, 0, 0});
    // To keep its world pose under a parent scaled by 0.1, the object needs a local scale of 10.
    moved.SetParent(&parent);
    EXPECT_TRUE(IsNear(moved.Position(), {5, 0, 0}));
    EXPECT_TRUE(IsNear(moved.Forward(), Axis::Forward));
    EXPECT_TRUE(IsNear(moved.Scale(), UnitScale));

    const Template big{"big", [](SceneObject& root) { root.SetLocalScale(10); }};
    // The position is given in world space, but the template's local scale stays as built: 10
    // under 0.1 makes 1.
    SceneObject& copy = Instantiate(big, {0, 7, 0}, NoRotation, &parent);
    EXPECT_TRUE(IsNear(copy.Position(), {0, 7, 0}));
    EXPECT_TRUE(IsNear(copy.Scale(), UnitScale));

    // Raising the parent by 10 carries the copy from 7 to 17.
    parent.SetLocalPosition({1, 12, 3});
    EXPECT_TRUE(IsNear(copy.Position(), {0, 17, 0}));

    // A scale of zero cannot be inverted. The copy must collapse onto the parent rather than get
    // an undefined position.
    parent.SetLocalScale(0);
    copy.SetPosition({4, 4, 4});
    EXPECT_TRUE(IsNear(copy.Position(), parent.Position()));
}

TEST(RandomSource, IntegerDrawsIncludeBothEndsAndFollowTheSeed) {
    RandomSource a(7);
    RandomSource b(7);
    std::set<int> seen;
    // Over 200 draws from four values, missing one is practically impossible, and the fixed seed
    // makes every run alike.
    for (int i = 0; i < 200; ++i) {
        const int draw = a.Int(-1, 2);
        EXPECT_EQ(draw, b.Int(-1, 2));
        seen.insert(draw);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

}  // namespace
