/*
 * Dresses the near stage with a fixed list of props for each decor. The list pairs each prop with
 * the spots where it stands, and all of it is merged into a single mesh under one renderer on the
 * given root. A decor that has no list leaves the root as it was.
 */
#include "content/levels/Foreground.h"

#include "content/decors/Kit.h"
#include "content/decors/places/BeachProps.h"
#include "content/decors/places/WinterProps.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Content {
namespace {

using namespace Decors;
using Orvane::DecorID;

// One prop and all the places where it is repeated.
struct Dressing {
    Prop prop;
    Spots spots;
};

// The screen shows a quarter of the distance to each side, and from the eye the far stage is seen over
// anything lower than this: everything here stands within both.
std::vector<Dressing> DressingOf(DecorID decor) {
    // In a spot the first number is the offset to the side and the second the distance, so the
    // first must stay below a quarter of the second: the lounger at 3.4 and 17 has a limit of
    // 4.25. Keep to this when adding or moving a prop.
    switch (decor) {
        case DecorID::Beach:
            return {{Towel(Coral, Snow), {{-1.6f, 9, 15}}},
                    {Towel(Teal, Gold), {{2.2f, 13, -20}}},
                    {Parasol(Cherry), {{-3.2f, 15.5f, 0, 0.7f}}},
                    {Lounger(Blue), {{3.4f, 17, -110}}},
                    {BeachBall(), {{0.6f, 11.5f}}},
                    {Sandcastle(), {{-2.6f, 19.5f, 200, 0.8f}}}};
        case DecorID::Ice:
            return {{Snowman(Cherry), {{-2.6f, 13, 160, 0.8f}}},
                    {Snowman(Teal), {{4.4f, 21, 200, 0.7f}}},
                    {Sled(Teal), {{1.8f, 10, 30}}},
                    {SkatersBench(), {{3.6f, 16.5f, -90}}},
                    {Sled(Cherry), {{-1.2f, 8.6f, -40, 0.9f}}}};
        case DecorID::MapVille3:
            return {{Bush(), {{-2.8f, 12, 0, 0.8f}, {3.6f, 19, 30, 0.7f}}},
                    {Flowers(Pink), {{-1.4f, 9}, {-3.6f, 17}}},
                    {Flowers(Gold), {{1.8f, 10.5f}, {2.6f, 14.5f}}},
                    {Bench(), {{3.8f, 16.5f, -90}}},
                    {Rock(), {{-0.8f, 14, 0, 0.6f}}},
                    {Tuft(), {{0.9f, 8.5f}, {-2.2f, 19.5f}, {1.6f, 18}}}};
        case DecorID::MapVille6:
            return {{Striped(0.7f, 0.7f, 0.8f, Cherry, Snow), {{-2.2f, 11}, {2.8f, 16.5f}}},
                    {Parasol(Lilac, Gold), {{3.8f, 20, 0, 0.7f}}},
                    {Crate(Orange), {{-3.2f, 16, 20, 0.8f}, {-2.4f, 16.9f, -10, 0.6f}}},
                    {Bench(Cherry), {{-4.2f, 21, 90}}},
                    {Flowers(Pink), {{1.6f, 9}, {-1, 14}}}};
        // An empty list is what tells the builder to add nothing.
        default: return {};
    }
}

}  // namespace

void BuildForeground(SceneObject& root, DecorID decor) {
    const std::vector<Dressing> dressings = DressingOf(decor);
    if (dressings.empty()) return;
    Prop all;
    for (const Dressing& dressing : dressings) {
        // Each spot gets its own copy of the geometry. MapVille3 turns six props into eleven
        // placements this way, still drawn by one renderer.
        for (const Spot& spot : dressing.spots) all.Add(dressing.prop, spot.ToPlacement());
    }
    MeshRenderer& renderer = root.Add<MeshRenderer>(all.Build(), LitMaterial());
    // With a single material for the merged mesh, this takes the shine off every prop at once.
    renderer.material->gloss = 0;
}

}  // namespace Content
