/*
 * Builds people and the giant and checks what comes out: the model each look wakes with and its
 * cost in draw items and triangles, the tags and layers of the colliders, and the giant's states
 * and faces. People are woken without a level, so these checks cover only what holds before a
 * person starts.
 */
#include "content/people/Giant.h"
#include "content/people/Looks.h"
#include "content/people/Person.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/people/PeopleAppearance.h"
#include "support/AssetsTest.h"

namespace Content {
namespace {

using namespace Engine;
using namespace Orvane;

class PersonTest : public Testing::AssetsTest {
protected:
    /// Awake but not started, which would take a level.
    static People& Spawn(const SkinPtr& look) {
        return Instantiate({"Person", [&](SceneObject& root) { BuildPerson(root, look); }}).Get<People>();
    }
};

TEST_F(PersonTest, EveryLookWakesOnItsOwnModelWithinTheDrawingBudget) {
    for (const auto& [id, look] : LoadLooks()) {
        // Adds the person's name to each failure below, which would otherwise read the same for
        // everybody.
        SCOPED_TRACE(ToString(id));
        People& person = Spawn(look);
        const auto& appearance = person.Object().Get<PeopleAppearance>();
        EXPECT_EQ(person.idPeople, id);
        EXPECT_EQ(appearance.ActiveModel, &person.PeopleAnimation->animator->Object());
        EXPECT_NE(appearance.GetActiveSkinMesh(), nullptr);
        EXPECT_TRUE(Testing::IsNear(person.Head->Position(), {0, 2, 0}, 0.1f));

        DrawQueue queue;
        for (const Renderer* renderer : person.Object().FindAllInChildren<Renderer>())
            queue.Collect(*renderer);
        // Triangles are summed over draw items, so a mesh that is drawn twice counts twice towards
        // the limit of 3000.
        int triangles = 0;
        for (const DrawQueue::Item& item : queue.Items()) triangles += item.mesh->TriangleCount();
        EXPECT_LE(queue.Items().size(), 17u);
        EXPECT_LE(triangles, 3000);
    }
    // Checked once after the loop, so a warning from any one of the looks fails the test.
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(PersonTest, OnlyTheTaggedBodyCanBeFoundOrHit) {
    People& person = Spawn(LoadLooks().at(PeopleID::Chef));
    const auto colliders = person.Object().FindAllInChildren<Collider>(Inactive::Include);
    ASSERT_EQ(colliders.size(), 3u);
    for (const Collider* collider : colliders) {
        // The collider tagged Character must be on the person's root, solid and on the Actors
        // layer; any other must be a trigger on NoRaysLayer.
        const bool isBody = collider->Object().tag == Tags::Character;
        EXPECT_EQ(isBody, &collider->Object() == &person.Object());
        EXPECT_EQ(collider->Object().layer, isBody ? Layers::Actors : NoRaysLayer);
        EXPECT_EQ(collider->isTrigger, !isBody);
    }
}

TEST_F(PersonTest, TheGiantFollowsItsIndexAndChangesItsFace) {
    SceneObject& giant = Instantiate({"Giant", [](SceneObject& root) { BuildGiant(root); }});
    Animator& animator = *giant.FindInChildren<Animator>();
    // The last renderer found under the head is taken to be the face, so adding another one behind
    // it would make this test watch the wrong mesh.
    const MeshRenderer& face =
        *giant.FindInChildren<AppearanceArmature>()->head->FindAll<MeshRenderer>().back();
    // No index follows itself, so each step has to bring a new state, and with it a face mesh
    // other than the one before.
    for (const auto& [index, state] : {std::pair{3, "Rage"}, {0, "Idle"}, {2, "Cry"}}) {
        const MeshPtr before = face.mesh;
        animator.SetInteger("ActionIndex", index);
        Step();
        EXPECT_EQ(animator.StateName(), state);
        EXPECT_NE(face.mesh, before);
    }
}

}  // namespace
}  // namespace Content
