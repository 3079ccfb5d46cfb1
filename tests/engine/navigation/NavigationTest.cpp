/*
 * Checks path finding and walking agents on small flat maps. Each fixture starts with a yard
 * surface in its world; a test adds agents, gives them destinations and steps frames, then
 * compares positions with distances worked out from the layout. Queries through Navigation and the
 * agents' own movement both rest on the surfaces alive in the world at that moment. An agent's
 * speed is 2 unless a test changes it, so the running times below can be checked against path
 * lengths.
 */
#include "engine/core/AssetCache.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/tween/Tweens.h"
#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;

/// A square with a wall and a post, and an island off to its right.
NavLayout Yard() {
    // Grounds are given by two opposite corners in x and z, so the gap between yard and island
    // runs from x = 10 to x = 14. The wall is 6 long and turned by 90 degrees, which lays it along
    // x from -3 to 3 at z = 5.
    return {.grounds = {{{-10, -10}, {10, 10}}, {{14, -2}, {18, 2}}},
            .boxes = {{.center = {0, 5}, .size = {0.1f, 6}, .yaw = 90}},
            .rounds = {{.center = {-6, -6}, .radius = 1.5f}}};
}

class NavigationTest : public WorldTest {
protected:
    SceneObject& yard = AddSurface("yard", Yard());

    SceneObject& AddSurface(const char* name, const NavLayout& layout) {
        SceneObject& surface = world.AddRoot(name);
        // The name labels both the object and the cached mesh, so a new layout needs a name of its
        // own.
        surface.Add<NavSurface>().mesh = Cached<const NavMesh>(name, [&] { return NavMesh(layout); });
        return surface;
    }

    NavAgent& AddAgent(Vec3 position, float stoppingDistance = 0) {
        NavAgent& agent = world.AddRoot("agent").Add<NavAgent>();
        agent.Object().SetPosition(position);
        agent.speed = 2;
        agent.stoppingDistance = stoppingDistance;
        return agent;
    }
};

TEST_F(NavigationTest, APathSaysWhetherItsGoalCanBeReached) {
    const NavAgent& agent = AddAgent(Origin);
    // The first goal floats at height 3 and still counts as reachable. The second lies behind the
    // wall, so its path needs a corner between start and end. After these come the island, the
    // gap, a point inside the wall and one inside the post.
    const struct {
        Vec3 goal;
        NavPathStatus status;
        bool straight;
    } cases[] = {
        {{8, 3, -7}, NavPathStatus::Complete, true}, {{0, 0, 8}, NavPathStatus::Complete, false},
        {{16, 0, 0}, NavPathStatus::Partial},        {{12, 0, 0}, NavPathStatus::Invalid},
        {{2, 0, 5}, NavPathStatus::Invalid},         {{-6, 0, -6}, NavPathStatus::Invalid},
    };
    NavPath path;
    for (const auto& [goal, status, straight] : cases) {
        agent.CalculatePath(goal, path);
        EXPECT_EQ(path.status, status) << goal.x << ", " << goal.z;
        EXPECT_EQ(Navigation::IsOnMesh(goal), status != NavPathStatus::Invalid);
        // Corners are compared for complete paths alone, which is why the other cases leave
        // `straight` out.
        if (status != NavPathStatus::Complete) continue;
        EXPECT_EQ(path.corners.size() == 2, straight);
        EXPECT_TRUE(IsNear(path.corners.back(), AtHeight(goal, 0)));
    }
    // A layout without ground is refused with an exception, and so is one whose sole ground is
    // half a unit wide.
    EXPECT_THROW(NavMesh({}), std::invalid_argument);
    EXPECT_THROW(NavMesh({.grounds = {{{0, 0}, {0.5f, 0.5f}}}}), std::invalid_argument);
}

TEST_F(NavigationTest, AnAgentWalksRoundAWallInTheSameTimeAtAnyFrameRate) {
    const Vec3 goal{0.5f, 0, 8};
    std::vector<float> times;
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        NavAgent& agent = AddAgent(Origin, 0.75f);
        agent.speed = 3;
        agent.SetDestination(goal);
        float seconds = 0;
        // The clock stops once the agent is within its stopping distance; the limit of 10 seconds
        // ends the loop if it gets stuck.
        for (; Distance(agent.Position(), goal) > 0.75f && seconds < 10; seconds += 1 / rate) {
            world.Step(1 / rate);
            ASSERT_TRUE(Navigation::IsOnMesh(agent.Position()));
        }
        times.push_back(seconds);
        // After a further second the agent must have settled at about 0.7 from the goal, just
        // inside the 0.75 it was given, and must face the goal.
        RunFor(1);
        EXPECT_NEAR(Distance(agent.Position(), goal), 0.7f, 0.04f);
        EXPECT_GT(glm::dot(agent.Object().Forward(), Normalized(goal - agent.Position())), 0.95f);
        // Otherwise this agent would stand near the goal and be in the way of the next one, which
        // walks the same route at another rate.
        agent.Object().SetActive(false);
    }
    EXPECT_LT(times[1], 4.5f);
    // The tolerance of 0.1 seconds is three frames at 30 frames per second, the coarsest of the
    // rates.
    EXPECT_NEAR(times[0], times[1], 0.1f);
    EXPECT_NEAR(times[2], times[1], 0.1f);
}

TEST_F(NavigationTest, AHeldAgentKeepsItsDestinationWhichIsProjectedOntoTheMesh) {
    NavAgent& agent = AddAgent(Origin);
    agent.SetDestination({-40, 7, 0});
    RunFor(1);
    const Vec3 held = agent.Position();
    // Two ways of holding an agent are tried in turn, no speed and then the stop flag. Neither may
    // shift it at all, hence the exact comparison, and neither may drop the destination.
    agent.speed = 0;
    RunFor(1);
    agent.speed = 2;
    agent.isStopped = true;
    RunFor(1);
    EXPECT_EQ(agent.Position(), held);

    agent.isStopped = false;
    RunFor(6);
    // The goal at x = -40 is off the ground, so the agent ends at the nearest place it can stand,
    // 0.4 inside the edge at -10. Seven seconds of walking at speed 2 cover 14 units, more than
    // the 9.6 needed.
    EXPECT_TRUE(IsNear(agent.Position(), {-9.6f, 0, 0}, 0.1f));
}

TEST_F(NavigationTest, TwoAgentsMeetFaceToFace) {
    NavAgent& left = AddAgent({-4, 0, 0}, 0.75f);
    NavAgent& right = AddAgent({4, 0, 0}, 0.75f);
    left.SetDestination(Origin);
    right.SetDestination(Origin);
    RunFor(2.5f);
    // Both were sent to the same point between them, and each stops about 0.7 short of it, leaving
    // 1.4 between their centres.
    EXPECT_TRUE(IsNear(left.Position(), {-0.7f, 0, 0}, 0.04f));
    EXPECT_TRUE(IsNear(right.Position(), {0.7f, 0, 0}, 0.04f));
}

TEST_F(NavigationTest, ACrowdReachesOnePointWithoutMovingWhoeverStandsThere) {
    const NavAgent& standing = AddAgent(Origin);
    for (int round = 0; round < 20; ++round) {
        // Even rounds ask the crowd to reach the very point where someone stands, to within 0.02;
        // odd rounds let it stop up to 0.75 away.
        const float stoppingDistance = round % 2 ? 0.75f : 0;
        std::vector<NavAgent*> crowd;
        for (int i = 0; i < 9; ++i) {
            crowd.push_back(
                &AddAgent({world.random.Float(-9, 9), 0, world.random.Float(-9, 9)}, stoppingDistance));
            crowd.back()->speed = world.random.Float(2, 3);
            crowd.back()->SetDestination(Origin);
        }
        // The farthest start, a corner at (9, 9), is 12.7 units away. At the lowest speed of 2
        // that takes 6.4 seconds, so 9 leave time for jostling.
        RunFor(9);
        for (NavAgent* agent : crowd) {
            ASSERT_LE(glm::length(agent->Position()), stoppingDistance + 0.02f) << "round " << round;
            // The crowd is removed so that the next round meets the standing agent alone.
            agent->Object().Destroy();
        }
    }
    EXPECT_TRUE(IsNear(standing.Position(), Origin));
}

TEST_F(NavigationTest, AWalkerStepsRoundSomeoneInItsWay) {
    AddAgent(Origin);
    NavAgent& walker = AddAgent({-5, 0, 0});
    walker.SetDestination({5, 0, 0});
    float closest = 5;
    // 400 frames are about 6.7 seconds, enough for 13 units at speed 2, while the straight way is
    // 10. The rest is room for the detour.
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        closest = std::min(closest, glm::length(walker.Position()));
    }
    EXPECT_GT(closest, 0.75f);
    EXPECT_TRUE(IsNear(walker.Position(), {5, 0, 0}, 0.02f));
}

// The agent is made and given its destination while there is no surface under it. The new surface
// must take it up at once, without a frame in between, and the destination given earlier must
// still hold. Its height of 3 comes from the surface, as the destination itself says 0.
TEST_F(NavigationTest, AnAgentMadeAsTheSurfaceChangesStandsOnTheNewOne) {
    Step();
    yard.Destroy();
    NavAgent& agent = AddAgent({50, 0, 0});
    EXPECT_FALSE(agent.IsOnNavMesh());
    agent.SetDestination({52, 0, 0});
    AddSurface("terrace", {.grounds = {{{45, -5}, {55, 5}}}, .height = 3});
    EXPECT_TRUE(agent.IsOnNavMesh());
    RunFor(2);
    EXPECT_TRUE(IsNear(agent.Position(), {52, 3, 0}, 0.02f));
    EXPECT_FALSE(Navigation::IsOnMesh(Origin));
}

TEST_F(NavigationTest, HeightAndTurnsAreLeftToRunningTweens) {
    NavAgent& agent = AddAgent(Origin);
    SceneObject& object = agent.Object();
    agent.SetDestination({9, 0, 0});
    Tweens::Rotate(object, {0, 0, 0}, 2);
    // The second tween starts from the end of the first, so the height is in a tween's hands from
    // 0 to 1.5 seconds without a break. The rotation is held for 2 seconds.
    Tweens::MoveY(object, 2, 0.5f).OnComplete([&] { Tweens::MoveY(object, 2, 1); });
    RunFor(1);
    EXPECT_NEAR(object.Position().y, 2, 1e-3f);
    // Walking goes on under the tweens: at speed 2 the agent has covered nearly 2 units along x
    // after one second, though it still faces forward.
    EXPECT_GT(object.Position().x, 1.5f);
    EXPECT_TRUE(IsNear(object.Forward(), Axis::Forward, 0.1f));

    RunFor(1.5f);
    // At 2.5 seconds both kinds of tween are over. The agent is still on its 4.5 second walk, and
    // it sets its height and facing itself again.
    EXPECT_EQ(object.Position().y, 0);
    EXPECT_TRUE(IsNear(object.Forward(), Axis::Right));
}

}  // namespace
}  // namespace Testing
