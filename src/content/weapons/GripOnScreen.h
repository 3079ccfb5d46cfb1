#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace Content::Weapons {

/// What a weapon fires along: `line` points at `mark`, in the space of the weapon's parent.
struct Sight {
    Engine::Ref<Engine::SceneObject> line;
    Engine::Vec3 mark{0};
};

/// Keeps a weapon where a phone held upright shows it, on a screen of any shape: its grip stays at the same
/// share of the picture's width and height, so a wider picture moves it out to the right, and a taller one
/// down. It slides across the view, turned as it is, and turns what it fires along back onto its mark.
class GripOnScreen : public Engine::Component {
public:
    /// Whose picture the weapon keeps its place in.
    Engine::Ref<Engine::Camera> camera;

    /// In the parent's space, as on the narrowest picture: the point that keeps its place on the screen, and
    /// the object's own position.
    Engine::Vec3 grip{0};
    Engine::Vec3 uprightPosition{0};

    /// Kept on its mark wherever the weapon stands; none for a weapon that fires through the crosshair.
    Sight sight;

    /// Adds one to `object`, which stands where the narrowest picture shows it, with `grip` in its parent's
    /// space. It moves nothing before it is enabled, so the rest of the weapon can be built around it.
    static GripOnScreen& AddTo(Engine::SceneObject& object, Engine::Camera& camera, Engine::Vec3 grip,
                               Sight sight = {});

    /// Where a point in a camera's space shows on the narrowest picture, from (0, 0) lower left to (1, 1).
    static Engine::Vec2 UprightViewportPoint(Engine::Vec3 point, float fieldOfView);

protected:
    void OnEnable() override { Follow(); }
    void OnUpdate() override { Follow(); }

private:
    void Follow();

    Engine::Vec2 _spread{0};  ///< Of the picture it last followed.
};

}  // namespace Content::Weapons
