/*
 * Renders pictures of the bows, arrows and guns from the same builders that make their models.
 * Each public function picks a name, a sitting and a builder, and Picture poses, renders and
 * caches the result. The name is the cache key, so two different pictures must not share one.
 */
#include "content/weapons/Skins.h"

#include "content/weapons/ArrowModels.h"
#include "content/weapons/BowModels.h"
#include "content/weapons/GunModels.h"
#include "engine/core/AssetCache.h"
#include "engine/render/RenderedSprite.h"

namespace Content {
namespace {

using namespace Weapons;
using Orvane::ArrowType;

/// From the model's right and a little above, with its front raised by `tilt` degrees.
struct Sitting {
    // The point of the model, in its own space, that the picture is centred on.
    Vec3 middle;
    // Roughly the width and height that fit in the frame, as it scales the eye's distance.
    float size;
    float tilt;
};

SpritePtr Picture(const std::string& name, const Sitting& sitting, const Builder& model) {
    constexpr int Pixels = 384;
    const Builder posed = [=](SceneObject& root) {
        SceneObject& easel = root.AddChild("Easel");
        easel.SetLocalRotation(Euler(-sitting.tilt, 90, 0));
        // The shift is inside the easel's rotation, so the model turns about its middle, which
        // stays at the origin.
        model(easel.AddChild("Model", -sitting.middle));
    };
    return Cached<const Sprite>("Picture of " + name, [&] {
        // The eye is 2.84 times the size from the origin, where 20 degrees span 2 * 2.84 * tan(10)
        // = 1.0 times the size.
        return RenderedSprite({name, posed}, {.eye = Vec3(0.5f, 0.5f, -2.75f) * sitting.size,
                                              .fieldOfView = 20,
                                              .width = Pixels,
                                              .height = Pixels});
    });
}

}  // namespace

SpritePtr BowSkinPicture(int skin) {
    // An index outside the labels throws `std::out_of_range` here, before anything is rendered.
    return Picture(std::string(BowSkinLabels.at(skin)) + " bow", {{0, 0, -0.06f}, 0.58f, 45},
                   [skin](SceneObject& root) { AddBowSkin(root, skin, root.AddChild("Nock", RestingNock)); });
}

SpritePtr ArrowSkinPicture(int skin) {
    // The feeling whose tip each arrow skin is shown with, by skin index; it needs an entry for
    // every skin.
    constexpr std::array Shown{ArrowType::Happy, ArrowType::Love, ArrowType::Cool, ArrowType::Devil};
    return Picture(std::string(ArrowSkinLabels.at(skin)) + " arrow", {{0, 0, 0.29f}, 0.56f, 45},
                   [skin, feeling = Shown.at(skin)](SceneObject& root) {
                       AddArrowSkin(root, skin, feeling);
                       AddArrowTip(root, feeling);
                   });
}

SpritePtr PistolPicture() {
    return Picture("the pistol", {{0, 0.05f, 0.08f}, 0.42f, 20}, AddPistolModel);
}

SpritePtr RiflePicture() {
    return Picture("the rifle", {{0, 0.05f, 0.14f}, 0.66f, 30},
                   [](SceneObject& root) { AddRifleModel(root); });
}

SpritePtr GrenadeLauncherPicture() {
    return Picture("the grenade launcher", {{0, 0.06f, 0.13f}, 0.54f, 25}, AddLauncherModel);
}

}  // namespace Content
