#include "content/screens/Confetti.h"

#include <cmath>

#include "content/effects/Feelings.h"
#include "content/ui/Kit.h"
#include "engine/core/Time.h"

namespace Content::Screens {

using namespace Engine;
using namespace Ui;

namespace {

constexpr int ScrapCount = 90;
constexpr Vec2 ScrapSize{46, 28};

/// The right cannon, from the middle of the screen; the left one mirrors it.
constexpr Vec3 Muzzle{700, -300, 0};

/// Air brakes a scrap, at this rate a second, until it sinks at a steady speed.
constexpr float Drag = 2.6f;
constexpr Vec3 Sinking{0, -420, 0};

/// By then the highest scrap has left the screen.
constexpr float Seconds = 9;

}  // namespace

void Confetti::AddTo(SceneObject& screen) {
    auto& confetti = AddRect(screen, "Confetti").Add<Confetti>();
    for (int i = 0; i < ScrapCount; ++i) {
        const Color color = Feelings.entries[1 + i % (Orvane::ArrowTypeCount - 1)].color;
        const Box box = At(Anchor::Center, {0, 0}, ScrapSize);
        confetti._scraps.push_back(
            {AddImage(confetti.Object(), "Scrap", box, Sprites::RoundedRect(8), color).Object()});
    }
}

void Confetti::OnEnable() {
    _age = 0;
    Vec3 mirror{1, 1, 1};
    for (Scrap& scrap : _scraps) {
        mirror.x = -mirror.x;
        scrap.object->SetLocalPosition(Muzzle * mirror);
        scrap.velocity = Vec3{_random.Float(-3000, -200), _random.Float(1500, 5400), 0} * mirror;
        scrap.tumble = _random.Float(4, 11) * mirror.x;
    }
}

void Confetti::OnLateUpdate() {
    if (_age > Seconds) return;
    const float step = std::min(Time::RealDelta(), Time::LongestStep);
    const float kept = std::exp(-Drag * step);
    _age += step;
    for (Scrap& scrap : _scraps) {
        SceneObject& object = *scrap.object;
        const Vec3 thrown = scrap.velocity - Sinking;
        object.SetLocalPosition(object.LocalPosition() + Sinking * step + thrown * (1 - kept) / Drag);
        scrap.velocity = Sinking + thrown * kept;

        const float turn = scrap.tumble * _age;
        object.SetLocalRotation(Euler(0, 0, Degrees(turn) / 3));
        object.SetLocalScale({1, 0.2f + 0.8f * std::abs(std::cos(turn)), 1});
    }
}

}  // namespace Content::Screens
