/*
 * Builds two looping particle effects in the same three greens, the second one heavier and with a
 * puddle on the ground. Both begin with a stream of blobs thrown forward, and a component on the
 * stream looks for the head it belongs to as soon as it is created. If it finds one, it follows
 * that head and lets the animator's events start and stop the blobs; otherwise the stream stays
 * where it was spawned. The bubbles, the puddle and its splashes do not listen to those events.
 */
#include "content/effects/EffectGroups.h"
#include "content/effects/EffectKit.h"
#include "content/effects/Flourishes.h"
#include "content/people/Rig.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"

namespace Content::Fx {
namespace {

/// Where the stage lies in the world.
constexpr float GroundHeight = 0;

std::vector<Color> SickColors() {
    return {Rgb(0x8fd41f), Rgb(0x5aa818), Rgb(0xd0ee3a)};
}

/// Keeps a stream at the mouth of the person at whose head it was spawned, who lunges and need not be its
/// parent, and lets it flow only while that person's face shows a retch.
class Retching final : public Component {
protected:
    void OnCreate() override {
        constexpr float Tolerance = 0.1f;
        // The first head within 0.1 of the stream wins, so the effect must already stand at the
        // head when this runs.
        for (Animator* animator : World::Current().FindAll<Animator>()) {
            SceneObject* head = animator->Object().FindChild(NameOf(Figures::Joint::Head));
            if (head && Distance(head->Position(), Position()) < Tolerance) return Follow(*head, *animator);
        }
    }

    void OnLateUpdate() override {
        if (!_head) return;
        // Copying the rotation as well turns the stream's forward axis with the head. Blobs
        // already in the air live in world space and keep their own path.
        Object().SetPosition(_head->Position());
        Object().SetRotation(_head->Rotation());
    }

private:
    void Follow(SceneObject& head, Animator& animator) {
        _head = head;
        auto& stream = Object().Get<ParticleSystem>();
        // Stopped before the events are hooked up, so that nothing flows until the first
        // "Retching". Both handlers hold the stream by reference and must not run once it is gone.
        stream.Stop();
        animator.On("Retching", stream, [&stream] { stream.Play(); });
        animator.On("Queasy", stream, [&stream] { stream.Stop(); });
    }

    Ref<SceneObject> _head;
};

// `size` is that of the largest blobs; the smallest have 0.6 of it, so 0.32 gives 0.192 to 0.32.
void AddStream(SceneObject& root, float rate, float size) {
    ParticleSystem& stream = AddChunks(root, Blob(),
                                       {.rate = rate,
                                        .looping = true,
                                        .delay = 0.15f,
                                        .lifetime = 0.55f,
                                        .center = {0, -0.22f, 0.45f},
                                        .space = ParticleSpace::World,
                                        .direction = Axis::Forward,
                                        .spread = 10,
                                        .speed = {1.4f, 2},
                                        .gravity = 10,
                                        .size = {0.6f * size, size},
                                        .sizeOverLifetime = {{{0.5f, 0}, {1, 0.4f}, {1, 0.85f}, {0, 1}}},
                                        .colors = SickColors()});
    stream.Object().Add<Retching>();
}

void Queasy(SceneObject& root) {
    AddStream(root, 32, 0.32f);
    AddSprites(AddUpright(root), Picture("Bubble"),
               {.rate = 5,
                .looping = true,
                .lifetime = 1.3f,
                .shape = EmitterShape::Ring,
                .center = {0, 0.3f, 0},
                .extent = Vec3(0.58f),
                .speed = {0.5f, 0.8f},
                .sway = 0.12f,
                .size = {0.25f, 0.48f},
                .sizeOverLifetime = Pop(),
                .colors = SickColors()});
}

void Spew(SceneObject& root) {
    AddStream(root, 60, 0.46f);

    SceneObject& floor = AddUpright(root);
    OnWake(floor, [&root](SceneObject& self) {
        constexpr float Reach = 1.6f;
        // Flattening before normalizing keeps the puddle 1.6 ahead however far the head is bowed:
        // a forward of (0, -0.6, 0.8) becomes (0, 0, 1).
        const Vec3 ahead = root.Position() + Normalized(AtHeight(root.Forward(), 0)) * Reach;
        self.SetPosition(AtHeight(ahead, GroundHeight + GroundClearance));
    });
    PopIn(AddDecal(floor, Picture("Puddle"), 2, Origin, SickColors().front()), 2.5f);
    AddChunks(floor, Blob(),
              {.rate = 16,
               .looping = true,
               .delay = 0.6f,
               .lifetime = 0.45f,
               .extent = {0.25f, 0, 0.25f},
               .spread = 45,
               .speed = {2, 3},
               .gravity = 11,
               .size = {0.14f, 0.26f},
               .sizeOverLifetime = Swell(),
               .colors = SickColors()});
}

}  // namespace

std::vector<Template> Sickness() {
    return {{"Vomit", Queasy}, {"Vomit 1", Spew}};
}

}  // namespace Content::Fx
