#pragma once

#include <vector>

#include "engine/input/Touches.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Cam.h"
#include "game/menus/MenuGame.h"
#include "game/weapons/Arrow.h"
#include "game/weapons/Bow.h"
#include "support/GameTest.h"

namespace Testing {

/// The bow in hand, shot with real touches in the middle of the screen.
class Archery : public GameTest {
protected:
    /// Far off to the left, out of every shot's way.
    static constexpr const char* Bystander = R"({"id": "Chef", "at": [-9, 30]})";
    static constexpr const char* MeetChef = R"({"feeling": "Devil", "first": "Chef"})";

    static Orvane::Bow& TheBow() { return *ThePlayer().bow; }

    /// What the bow would fire now, or `Default`.
    static Orvane::ArrowType Nocked() {
        const Engine::SceneObject* arrow = TheBow().NockedArrow();
        return arrow ? arrow->Get<Orvane::Arrow>().arrowType : Orvane::ArrowType::Default;
    }

    /// Every arrow under the bow's nocking point.
    static int NockedCount() { return TheBow().arrowSpawn->ChildCount(); }

    /// The arrows that have left the bow and are still there.
    static std::vector<Orvane::Arrow*> Loosed() {
        return TheMap().Object().FindAllInChildren<Orvane::Arrow>();
    }

    /// Draws with a short drag, which also aims a little.
    void Draw() {
        Engine::Touches::Press(Middle());
        Step();
        Engine::Touches::Move(Middle() + Engine::Vec2(0, 4));
        Step();
    }

    /// Lifts the finger; the frame it takes is the frame of the release.
    void Loose() {
        Engine::Touches::Release(Middle() + Engine::Vec2(0, 4));
        Step();
    }

    /// A whole shot, until the next arrow is nocked.
    void ShootAndReload() {
        Draw();
        Loose();
        ASSERT_TRUE(RunUntilLoosed());
        ASSERT_TRUE(RunUntil([] { return TheBow().canShoot && TheBow().NockedArrow(); }, 2));
    }

    /// Between the arrow leaving and the next one being nocked.
    [[nodiscard]] bool RunUntilLoosed() {
        return RunUntil([] { return !TheBow().canShoot; }, 1);
    }

    Engine::Vec2 Middle() { return app->World().screenSize * Engine::Vec2(0.5f, 0.55f); }

    /// The scene camera's ray through the crosshair, along which every weapon shoots.
    static Engine::Ray CrosshairRay() {
        const Engine::Vec2 crosshair =
            TheGame().menuGame->iTarget->Get<Engine::RectTransform>().ScreenPosition();
        return Orvane::OVBehaviour::CAM->ovCamera->ScreenPointToRay(crosshair);
    }

    /// Turns the player until the crosshair lies on `point`.
    static void AimAt(Engine::Vec3 point) {
        using namespace Engine;
        SceneObject& body = ThePlayer().Character->Object();
        for (int attempt = 0; attempt < 6; ++attempt) {
            const Ray ray = CrosshairRay();
            const Vec3 wanted = Normalized(point - ray.origin);
            const auto yawOf = [](Vec3 v) { return glm::degrees(std::atan2(v.x, v.z)); };
            const auto pitchOf = [](Vec3 v) { return glm::degrees(std::asin(-v.y)); };
            const Vec3 now = ToEuler(body.LocalRotation());
            body.SetLocalRotation(Euler(DeltaDegrees(0, now.x) + pitchOf(wanted) - pitchOf(ray.direction),
                                        DeltaDegrees(0, now.y) + yawOf(wanted) - yawOf(ray.direction), 0));
        }
    }
};

}  // namespace Testing
