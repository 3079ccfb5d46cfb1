/*
 * Records the order in which the world calls component hooks. Each Probe writes a line into a
 * shared diary and then runs an action the test may have hung on that hook, which is how objects
 * are created, moved or destroyed in the middle of a frame. A test sets up probes, loads or steps,
 * and compares the lines taken from the diary with the exact order expected.
 */
#include <gmock/gmock.h>

#include "support/WorldTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes its hooks into a diary and runs whatever the test hung on them.
class Probe : public Component {
public:
    Action onCreate, onStart, onUpdate, onDestroy;

    Probe(std::vector<std::string>& diary, int order = 0) : _diary(diary), _order(order) {}
    int InitOrder() const override { return _order; }

private:
    // The line is written before the action runs, so a hook that throws still leaves its trace.
    void Note(const char* hook, const Action& then = {}) {
        _diary.push_back(hook + (" " + Object().name));
        if (then) then();
    }
    void OnCreate() override { Note("create", onCreate); }
    void OnStart() override { Note("start", onStart); }
    // Updates are recorded only where an action is hung, or they would fill the diary on every
    // step.
    void OnUpdate() override {
        if (onUpdate) Note("update", onUpdate);
    }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy", onDestroy); }

    std::vector<std::string>& _diary;
    int _order;
};

// A base class of its own, listed before WorldTest, so that it is built before the world and
// destroyed after it. Probes keep a reference to the diary and may still write while the world is
// torn down.
struct Diary {
    std::vector<std::string> diary;
};

class Hooks : protected Diary, public Testing::WorldTest {
protected:
    // A lower order runs earlier; probes of equal order follow the hierarchy.
    Probe& AddProbe(SceneObject& parent, const char* name, int order = 0) {
        return parent.AddChild(name).Add<Probe>(diary, order);
    }
    // Empties the diary, so each expectation covers just what happened since the last call.
    std::vector<std::string> Take() { return std::exchange(diary, {}); }

    SceneObject& root = world.AddRoot("root");
};

TEST_F(Hooks, ACopyWakesWhenBuiltByOrderThenHierarchyAndInactivePartsWait) {
    Ref<SceneObject> sleeper;
    Instantiate({"copy", [&](SceneObject& copy) {
                     AddProbe(AddProbe(copy, "a").Object(), "a1");
                     sleeper = AddProbe(copy, "sleeper", -9).Object();
                     sleeper->SetActive(false);
                     AddProbe(copy, "early", -1);
                     // No hook may run while the copy is still being built.
                     EXPECT_THAT(diary, IsEmpty());
                 }});
    // Early has order -1 and precedes the two of order 0. The sleeper's -9 would put it first, but
    // it is inactive and waits.
    EXPECT_THAT(Take(), ElementsAre("create early", "create a", "create a1"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("start early", "start a", "start a1"));

    // Activation creates at once, while starting waits for a step. Switched off again before that,
    // the sleeper is disabled without having started.
    sleeper->SetActive(true);
    sleeper->SetActive(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("create sleeper", "disable sleeper"));
    // It is not created a second time, and two steps start it once.
    sleeper->SetActive(true);
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("start sleeper"));
}

TEST_F(Hooks, AtLoadEveryCreationPrecedesEveryStartAndPersistentObjectsSurvive) {
    world.beforeFirstScene.Add([&] {
        SceneObject& sdk = world.AddRoot("sdk");
        sdk.Add<Probe>(diary, -5);
        sdk.MakePersistent();
    });
    world.LoadScene([&](SceneObject& scene) {
        // An object added during the starts is created on the spot, between "start a" and "start
        // c". It starts after those already waiting, in spite of its order of -9.
        AddProbe(scene, "a").onStart = [&] { world.AddRoot("added").Add<Probe>(diary, -9); };
        AddProbe(scene, "b", -1).onCreate = [&] { EXPECT_EQ(world.SceneRoots().size(), 3u); };
        AddProbe(scene, "c");
    });
    Step();
    EXPECT_THAT(Take(), ElementsAre("create sdk", "create b", "create a", "create c", "start sdk", "start b",
                                    "start a", "create added", "start c", "start added"));

    // The empty scene replaces a, b and c, so only the persistent probe is left to answer.
    // Repeating a pause or a quit that is already in effect calls no hook again.
    world.LoadScene([](SceneObject&) {});
    Take();
    world.SetPaused(true);
    world.SetPaused(true);
    world.Quit();
    world.Quit();
    EXPECT_THAT(Take(), ElementsAre("pause sdk", "quit sdk"));
}

TEST_F(Hooks, DestroyingAndReparentingFromACallbackIsSafe) {
    Probe& parent = AddProbe(root, "parent");
    const Ref<Probe> rescued = AddProbe(parent.Object(), "rescued");
    const Ref<Probe> lost = AddProbe(parent.Object(), "lost");
    const Ref<Probe> chained = AddProbe(root, "chained");
    Step();
    Take();

    // Destroying the parent dooms its children at once, though their hooks run later in the frame.
    // Rescued is moved out within the same callback and survives; the search already leaves out
    // the doomed ones.
    parent.onUpdate = [&] {
        parent.Object().Destroy();
        rescued->Object().SetParent(&root);
        EXPECT_TRUE(lost->IsDoomed());
        EXPECT_THAT(world.FindAll<Probe>(), ElementsAre(chained.Get(), rescued.Get()));
    };
    // A destruction asked for by a destroy hook is carried out in the same step, after those under
    // way.
    lost->onDestroy = [&] { chained->Destroy(); };
    Step();

    EXPECT_THAT(Take(), ElementsAre("update parent", "disable parent", "disable lost", "destroy parent",
                                    "destroy lost", "disable chained", "destroy chained"));
    EXPECT_TRUE(rescued);
    EXPECT_FALSE(chained);
    // A reference to a destroyed component reads as null, and going through it throws instead of
    // touching freed memory.
    EXPECT_EQ(lost.Get(), nullptr);
    EXPECT_THROW(lost->Object(), DeadReference);
    // Rescued is now a child of root, so this would close a cycle.
    EXPECT_THROW(root.SetParent(&rescued->Object()), std::logic_error);
}

TEST_F(Hooks, AnExceptionIsLoggedAndTheFrameGoesOn) {
    AddProbe(root, "faulty").onStart = [] { throw std::runtime_error("broken"); };
    AddProbe(root, "next").onUpdate = [] {};
    // Drops the creation lines; the diary then begins with the faulty start.
    Take();
    Step();
    EXPECT_THAT(Take(), ElementsAre("start faulty", "start next", "update next"));
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("broken"));
}

}  // namespace
