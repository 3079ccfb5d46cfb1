/*
 * Renders a still of a look by building a temporary figure and photographing it. BuildSitter wears
 * just the parts that the look names and poses the joints by hand, as no Animator is added.
 * Portrait caches the picture by the person's id alone, so a second look with the same id gets the
 * first one's picture.
 */
#include "content/people/Portrait.h"

#include <fmt/core.h>

#include "content/people/Figure.h"
#include "content/people/parts/Wardrobe.h"
#include "engine/core/AssetCache.h"
#include "engine/render/RenderedSprite.h"

namespace Content {
namespace {

using namespace Engine;
using namespace Figures;
using namespace Orvane;

// The camera stands about 6.1 away, where 18.5 degrees take in roughly 2 units, from about 1.1 to
// 3.1 in height. That holds the shoulders at 1.39 and the head, centred at 2, with room above for
// hair and hats.
const SpriteShot Shot{.eye = {-1.1f, 2.5f, 6}, .lookAt = {0, 2.12f, 0}, .fieldOfView = 18.5f};

void BuildSitter(SceneObject& root, const SkinScriptable& look) {
    const Figure figure(root, ComplexionOf(look), look.gender);
    const auto wear = [&](const Parts& parts, int index) {
        // An index outside the list wears nothing, which is how a look goes without hair.
        if (index >= 0 && index < std::ssize(parts)) figure.Wear(parts[index]);
    };
    const Wardrobe& wardrobe = WardrobeOf(look.gender);
    wear(wardrobe.faces, look.face);
    wear(wardrobe.bodies, look.body);
    wear(wardrobe.hair, look.hair);
    for (const int prop : look.props) wear(wardrobe.props, prop);

    // Opposite signs swing both hanging arms away from the body.
    figure[Joint::LeftArm].SetLocalRotation(Euler(0, 0, -22));
    figure[Joint::RightArm].SetLocalRotation(Euler(0, 0, 22));
    figure[Joint::Neck].SetLocalRotation(Euler(0, 0, 4));
    // Out of the picture: what is carried would only peep over its edge.
    figure[Joint::Grasp].SetPosition(Origin);
}

}  // namespace

SpritePtr Portrait(const SkinPtr& look) {
    return Cached<const Sprite>(fmt::format("Portrait of {}", ToString(look->peopleID)), [&] {
        return RenderedSprite({"Portrait", [look](SceneObject& root) { BuildSitter(root, *look); }}, Shot);
    });
}

}  // namespace Content
