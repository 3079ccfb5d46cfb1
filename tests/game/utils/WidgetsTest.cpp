/*
 * Exercises interface and scene widgets inside a started game: the trajectory line, the joystick,
 * the gear lever with its shine, and a translated, turning label. Apart from the trajectory, which
 * the scene itself supplies, each test builds its widget on the root object that SetUp adds after
 * starting the game. Input, a click or elapsed time then drives the widget, and the test reads
 * back positions, callbacks or text.
 */
#include "game/core/Cam.h"
#include "game/core/Rotate.h"
#include "game/core/Translate.h"
#include "game/utils/Markers.h"
#include "game/utils/TrajectoryPreview.h"
#include "game/utils/UIShinyEffect.h"
#include "game/utils/UiGear.h"
#include "game/utils/UiJoystick.h"
#include "game/utils/Vector3Helper.h"
#include "support/GameTest.h"
#include "zendra/core/OVManager.h"
#include "zendra/i18n/I18nManager.h"

namespace {

using namespace Orvane;
using Testing::IsNear;

class Widgets : public Testing::GameTest {
protected:
    void SetUp() override {
        StartAt(1);
        root = app->World().AddRoot("widget");
    }

    Ref<SceneObject> root;
};

TEST_F(Widgets, TheScenesTrajectoryStartsHiddenAndArcsInTheCamerasFrame) {
    ASSERT_TRUE(TrajectoryPreview::Instance());
    TrajectoryPreview& preview = *TrajectoryPreview::Instance();
    EXPECT_TRUE(preview._lr->points.empty());

    // With the camera turned by 90 degrees, a push along z must come out along x, so point 10 lies
    // at x = 5 and z = 0. For the same input the two update methods differ in height there, 0.5
    // against 0.75.
    OVBehaviour::CAM->ovCamera->Object().SetRotation(Euler(0, 90, 0));
    preview.UpdateTrajectory({0, 0, 500}, 10, {0, 2, 0});
    ASSERT_EQ(preview._lr->points.size(), 20u);
    EXPECT_TRUE(IsNear(preview._lr->points[10], {5, 0.5f, 0}));
    preview.UpdateTrajectoryAB({0, 0, 500}, 10, {0, 2, 0});
    EXPECT_TRUE(Vector3Helper::IsInRange(preview._lr->points[10], {5, 0.75f, 0}, 1e-3f));
}

TEST_F(Widgets, AJoystickFollowsTheDragUpToItsRadiusAndSpringsBack) {
    auto& joystick = root->Add<UiJoystick>();
    joystick.stick = root->AddChild("stick");
    std::vector<Vec3> offsets;
    joystick.onMoveV3.Add([&](Vec3 offset) { offsets.push_back(offset); });
    Drag({270, 600}, {270, 800});
    ASSERT_GT(offsets.size(), 2u);
    // The last offset is passed over because the stick springs back on release. The one before it
    // shows the drag held at the radius.
    EXPECT_TRUE(IsNear(offsets[offsets.size() - 2], {0, 0, joystick.radius}));
    EXPECT_EQ(joystick.stick->LocalPosition(), Origin);
}

TEST_F(Widgets, AGearShiftsItsLeverAndAShineGoesBackWhenHidden) {
    auto& gear = root->Add<UiGear>();
    gear.lever = root->AddChild("lever").Add<UIShinyEffect>().Object();
    for (const float y : {0.0f, 80.0f})
        gear.bPositions.emplace_back(root->AddChild("position", {0, y, 0}).Add<Button>());
    int chosen = -1;
    gear.onChange.Add([&](int number) { chosen = number; });
    // The gear gets a frame with its buttons in place before one of them is clicked.
    Step();
    gear.bPositions[1]->onClick.Raise();
    RunFor(0.5f);
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(IsNear(gear.lever->LocalPosition(), {0, 80, 0}));
    gear.lever->SetActive(false);
    // Hiding the lever takes back the 80 units it had moved.
    EXPECT_EQ(gear.lever->LocalPosition(), Origin);
}

TEST_F(Widgets, ALabelIsTranslatedOnceWhileItsObjectTurns) {
    Zendra::I18nManager& i18n = *OVBehaviour::OVMANAGER->i18nManager;
    // The order matters: French is set before Translate is added and English only after it has
    // run, so a label that followed later changes would no longer hold the French text.
    i18n.SetLanguage("FR");
    const std::string french = i18n.GetString(TheMap().helpIndice);
    const Text& label = root->Add<Text>();
    root->Add<Translate>().text = TheMap().helpIndice;
    root->Add<Rotate>();
    RunFor(2);
    i18n.SetLanguage("EN");
    EXPECT_EQ(label.text, french);
    // Two seconds give 10 degrees, so the default turn is 5 degrees a second about y.
    EXPECT_NEAR(ToEuler(root->Rotation()).y, 10, 0.01f);
}

}  // namespace
