/*
 * Assembles the game's scene from loaded content and a set of services. Each group gets its own
 * child of the scene, and the helpers fill those children with components. The Game component is
 * made first because the decors and the screens are tied to it, yet its object is moved to the end
 * once the rest stands.
 */
#include "content/scene/GameScene.h"

#include "content/bonus/Bonuses.h"
#include "content/decors/Decors.h"
#include "content/effects/Effects.h"
#include "content/levels/Campaign.h"
#include "content/scene/Monetisation.h"
#include "content/screens/Currencies.h"
#include "content/screens/Screens.h"
#include "content/weapons/PlayerRig.h"
#include "game/bonus/BonusModule.h"
#include "game/core/DataManager.h"
#include "game/core/DecorManager.h"
#include "game/core/FxDictionnary.h"
#include "game/core/Game.h"
#include "game/core/ResourcesManager.h"
#include "game/utils/TrajectoryPreview.h"

namespace Content {
namespace {

using namespace Orvane;

void BuildManagers(SceneObject& root, const GameContent& content, const Services::ServiceSet& services) {
    root.Add<FxDictionnary>(NamedEffects(), ImpactEffects());
    root.Add<DataManager>();
    root.Add<BonusModule>(BonusTemplates());
    BuildCurrencies(root.AddChild("Currencies"));
    auto& maps = root.Add<ResourcesManager>();
    // The map count comes from the loaded levels, so adding a level to the campaign needs no
    // change here.
    maps.numberMaps = static_cast<int>(content.levels.size());
    maps.ignoreFirstMapRandom = FirstReplayedMap;
    AddMonetisation(root, services);
}

DecorManager& BuildDecors(SceneObject& root, const Services::ServiceSet& services) {
    auto& manager = root.Add<DecorManager>();
    // The callback holds its own copy of the services, so it does not depend on the caller's
    // reference if a decor's scenery is built later.
    manager.decors =
        AddDecors(root, [services](SceneObject& scenery) { AddBillboardAds(scenery, services); });
    return manager;
}

/// A white arc that thins and fades along the shot; nothing plots it, so it stays hidden.
void BuildTrajectoryPreview(SceneObject& root) {
    auto& preview = root.Add<TrajectoryPreview>();
    // The line is drawn by a renderer on the same object, and the preview must be given it here.
    // Opacity falls from 0.8 at the start to 0 at the far end.
    preview._lr = root.Add<LineRenderer>(
        RibbonStyle{.startWidth = 0.06f,
                    .endWidth = 0.02f,
                    .colorOverLength = {.alphaKeys = {{.alpha = 0.8f, .time = 0}, {.alpha = 0, .time = 1}}}});
}

}  // namespace

void BuildGameScene(SceneObject& scene, const GameContent& content, const Services::ServiceSet& services) {
    auto& game = scene.AddChild("Game").Add<Game>();
    BuildManagers(scene.AddChild("Managers"), content, services);
    game.decorManager = BuildDecors(scene.AddChild("Decors"), services);
    BuildPlayer(scene.AddChild("Player"), content.catalogue);
    BuildTrajectoryPreview(scene.AddChild("TrajectoryPreview"));
    AddScreens(scene, game, content.looks, services.surfaceAds);

    // The game starts last, so that everything else hears its first `Home`.
    game.Object().SetSiblingIndex(scene.ChildCount());
}

}  // namespace Content
