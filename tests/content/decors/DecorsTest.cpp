/*
 * Checks each decor for what play needs: it is built once, its stages are walkable, nothing blocks
 * the view of them, and steep shots land on the ground. Each test runs once per decor, with the
 * decor's number as parameter. The fixture adds all decors to the world, and a test must activate
 * its own before it queries anything, since activation builds it. Sight is tested twice, against
 * the drawn triangles and against the physics colliders.
 */
#include <algorithm>

#include "content/decors/Decors.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "content/scene/Stage.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Physics.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "support/AssetsTest.h"

namespace Content {
namespace {

using namespace Engine;
using Orvane::DecorID;
using Triangle = std::array<Vec3, 3>;

// Triangles wholly below this height are passed over as ground, and it is also the lowest height
// at which a person must be seen.
constexpr float KneeHeight = 0.6f;
constexpr float HeadHeight = 2.5f;

/// What is drawn in the space between the eye and the stages, the ground aside.
std::vector<Triangle> TrianglesAhead(const SceneObject& decor) {
    std::vector<Triangle> triangles;
    for (const MeshRenderer* renderer : decor.FindAllInChildren<MeshRenderer>()) {
        const Mesh& mesh = *renderer->mesh;
        for (std::size_t first = 0; first < mesh.Indices().size(); first += 3) {
            Triangle triangle;
            Bounds box;
            for (int i = 0; i < 3; ++i) {
                triangle[i] = renderer->Object().ToWorld(mesh.Vertices()[mesh.Indices()[first + i]].position);
                box.Include(triangle[i]);
            }
            // Keeps a triangle whose bounding box overlaps the space ahead. The stages are flat
            // rectangles, so their y is z in the world. A box can overlap where its triangle does
            // not, which does no harm, as `IsHidden` tests the triangle itself.
            if (box.max.y > KneeHeight && box.min.y < Stage::Eye.y && box.max.z > 0 &&
                box.min.z < Stage::Far.max.y && box.max.x > Stage::Far.min.x &&
                box.min.x < Stage::Far.max.x) {
                triangles.push_back(triangle);
            }
        }
    }
    return triangles;
}

Ray Towards(Vec3 point) {
    return {Stage::Eye, Normalized(point - Stage::Eye)};
}

bool IsHidden(Vec3 point, const std::vector<Triangle>& triangles) {
    const Ray sight = Towards(point);
    return std::ranges::any_of(triangles, [&](const Triangle& corners) {
        Vec2 where;
        float distance = 0;
        // The direction has length 1, so `distance` is in world units and can be compared with the
        // distance to the point. The bounds leave out what lies behind the eye or beyond the
        // point.
        return glm::intersectRayTriangle(sight.origin, sight.direction, corners[0], corners[1], corners[2],
                                         where, distance) &&
               distance > 0 && distance < Distance(Stage::Eye, point);
    });
}

class DecorsTest : public Testing::AssetsTest, public testing::WithParamInterface<int> {
protected:
    // Must stay above `decor`, which is initialised from it.
    const std::vector<Ref<SceneObject>> decors = AddDecors(world.AddRoot("Decors"));
    SceneObject& decor = *decors.at(GetParam());

    std::vector<Vec3> StagePoints() const {
        // Six steps give seven points a side with both edges included, so 49 for each stage: 98 in
        // all, or 147 with the far one.
        constexpr int Steps = 6;
        std::vector<Rect> stages{Stage::Near, Stage::Backstage};
        if (HasFarStage(static_cast<DecorID>(GetParam()))) stages.push_back(Stage::Far);
        std::vector<Vec3> points;
        for (const Rect& stage : stages) {
            for (int row = 0; row <= Steps; ++row) {
                for (int column = 0; column <= Steps; ++column) {
                    const Vec2 point =
                        stage.min + stage.Size() * Vec2(column, row) / static_cast<float>(Steps);
                    points.emplace_back(point.x, 0, point.y);
                }
            }
        }
        return points;
    }
};

TEST_P(DecorsTest, IsBuiltOnceInsideItsFirstActivation) {
    // Inactive objects are searched too, so this shows that adding the decors has built no
    // renderer yet.
    EXPECT_EQ(world.Find<MeshRenderer>(Inactive::Include), nullptr);
    decor.SetActive(true);
    EXPECT_NE(decor.FindInChildren<Environment>(), nullptr);
    const auto renderers = world.FindAll<MeshRenderer>();

    decor.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Towards({0, 0, 15}), 100));
    decor.SetActive(true);
    // Compares the renderers themselves and not just their number, so a rebuild on the second
    // activation would fail.
    EXPECT_EQ(world.FindAll<MeshRenderer>(), renderers);
    // Relies on the order of `DecorID`: those from `MapVille1` on have the surface and those
    // before it do not.
    EXPECT_EQ(decor.FindChild("AdSurface") != nullptr, GetParam() >= static_cast<int>(DecorID::MapVille1));
}

TEST_P(DecorsTest, KeepsItsStagesWalkableInSightAndInReach) {
    decor.SetActive(true);
    const NavMesh& walkable = *decor.FindInChildren<NavSurface>()->mesh;
    const std::vector<Triangle> scenery = TrianglesAhead(decor);

    for (const Vec3 point : StagePoints()) {
        SCOPED_TRACE(testing::Message() << "x " << point.x << ", z " << point.z);
        EXPECT_TRUE(walkable.Contains(point));
        for (const float height : {KneeHeight, HeadHeight}) {
            const Vec3 target = AtHeight(point, height);
            // Both checks are needed. A mesh without a collider hides a person from the player but
            // not from a ray, and a collider that is not drawn stops a shot at someone in plain
            // sight.
            EXPECT_FALSE(IsHidden(target, scenery)) << "at height " << height;
            EXPECT_FALSE(Physics::Raycast(Towards(target), Distance(Stage::Eye, target)))
                << "at height " << height;
        }
    }
}

TEST_P(DecorsTest, LetsTheSteepestShotReachTheGroundAtAnyYaw) {
    constexpr float SteepestPitch = 52;
    decor.SetActive(true);
    // Tries 24 directions, from 0 to 345 degrees. At a pitch of 52 degrees a ray of length 20
    // drops about 15.8, so the eye must be lower than that for it to reach the ground.
    for (float yaw = 0; yaw < 360; yaw += 15) {
        const auto hit = Physics::Raycast({Stage::Eye, Euler(SteepestPitch, yaw, 0) * Axis::Forward}, 20);
        ASSERT_TRUE(hit) << "yaw " << yaw;
        // A ray stopped by a prop would end above the ground and fail here, beyond a tolerance of
        // 5 cm.
        EXPECT_NEAR(hit->point.y, 0, 0.05f) << "yaw " << yaw;
    }
}

INSTANTIATE_TEST_SUITE_P(All, DecorsTest, testing::Range(0, Orvane::DecorIDCount),
                         [](const auto& info) { return std::string(Orvane::DecorIDNames.at(info.param)); });

}  // namespace
}  // namespace Content
