#include <algorithm>
#include <cmath>

#include "content/decors/Decors.h"
#include "content/weapons/Catalogue.h"
#include "content/weapons/PlayerRig.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/AssetsTest.h"

namespace Content {
namespace {

using namespace Engine;

/// Aiming stops this many degrees either side of level; it turns all the way round.
constexpr float PitchLimit = 40;

/// A phone held upright, a taller one, which sees more above and below, and a wide window.
constexpr std::array Screens{Vec2(540, 1170), Vec2(1080, 2520), Vec2(1280, 720)};

/// The top of the player's stand: whatever of a decor lies within this distance of the player's upright
/// axis, from the underside of the stand's deck up.
constexpr float StandReach = 2.5f;
constexpr float DeckUnderside = 2.4f;

bool InView(const Mat4& worldToClip, float nearClip, Vec3 point) {
    const Vec4 clip = worldToClip * Vec4(point, 1);
    return clip.w > nearClip && std::abs(clip.x) < clip.w && std::abs(clip.y) < clip.w;
}

std::vector<Vec3> StandTop(const SceneObject& decor) {
    std::vector<Vec3> points;
    for (const MeshRenderer* renderer : decor.FindAllInChildren<MeshRenderer>()) {
        for (const Vertex& vertex : renderer->mesh->Vertices()) {
            const Vec3 point = renderer->Object().ToWorld(vertex.position);
            if (point.y > DeckUnderside && std::hypot(point.x, point.z) < StandReach) points.push_back(point);
        }
    }
    return points;
}

class PlayerViewTest : public Testing::AssetsTest, public testing::WithParamInterface<int> {
protected:
    SceneObject& player = world.AddRoot("Player");
    SceneObject* body = nullptr;
    Camera* camera = nullptr;

    PlayerViewTest() {
        // Its components need the whole game to wake; its poses do not.
        player.SetActive(false);
        BuildPlayer(player, LoadCatalogue());
        body = player.FindChild("Character");
        camera = &player.FindChild("Camera")->Get<Camera>();
    }

    /// Turns the body as aiming does: pitch down and yaw to the right, in degrees.
    void Aim(float pitch, float yaw) { body->SetLocalRotation(Euler(pitch, yaw, 0)); }
};

TEST_P(PlayerViewTest, NeverLooksOntoThePlayersOwnStand) {
    const std::vector<Ref<SceneObject>> decors = AddDecors(world.AddRoot("Decors"));
    decors.at(GetParam())->SetActive(true);
    const std::vector<Vec3> stand = StandTop(*decors.at(GetParam()));
    ASSERT_FALSE(stand.empty());

    for (const Vec2 screen : Screens) {
        world.screenSize = screen;
        for (float pitch = -PitchLimit; pitch <= PitchLimit; pitch += 2) {
            for (float yaw = 0; yaw < 360; yaw += 15) {
                Aim(pitch, yaw);
                const Mat4 view = camera->CurrentViewpoint().WorldToClip();
                const auto seen = std::ranges::find_if(
                    stand, [&](Vec3 point) { return InView(view, camera->nearClip, point); });
                if (seen == stand.end()) continue;
                ADD_FAILURE() << "On a screen of " << screen.x << " x " << screen.y << ", at pitch " << pitch
                              << " and yaw " << yaw << ", the view shows (" << seen->x << ", " << seen->y
                              << ", " << seen->z << ")";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, PlayerViewTest, testing::Range(0, Orvane::DecorIDCount),
                         [](const auto& info) { return std::string(Orvane::DecorIDNames.at(info.param)); });

}  // namespace
}  // namespace Content
