/*
 * Puts off the building of each decor until it is first shown. `AddDecors` makes one inactive
 * child for each `DecorID`; on activation, its `Decor` component creates the scenery, gives it a
 * navigation mesh and has the matching function from `Dressers` fill it through a `DecorBuilder`.
 * The identifier ties this together, as it is the index into the table, the seed and the position
 * in the returned list.
 */
#include "content/decors/Decors.h"

#include "content/decors/DecorBuilder.h"
#include "content/decors/places/Places.h"
#include "content/decors/towns/Towns.h"
#include "content/scene/Stage.h"
#include "engine/core/AssetCache.h"
#include "engine/navigation/NavSurface.h"

namespace Content {
namespace {

using namespace Decors;
using Orvane::DecorID;

using Dresser = void (*)(DecorBuilder&);

/// By `DecorID`.
constexpr std::array<Dresser, Orvane::DecorIDCount> Dressers{
    Beach,           // Beach
    Church,          // Church
    Ice,             // Ice
    Schoolyard,      // School1
    SportsField,     // School2
    Store,           // Store
    TownSquare,      // MapVille1
    ShoppingStreet,  // MapVille2
    Park,            // MapVille3
    Suburb,          // MapVille4
    Harbour,         // MapVille5
    Funfair,         // MapVille6
};

/// No prop stands on a stage and nobody leaves one, so all decors share two meshes without obstacles.
NavMeshPtr Stages(bool withFarStage) {
    // The text is the cache's key, so it must tell apart everything that the mesh depends on.
    // Another parameter would need keys of its own, or decors would share the wrong mesh.
    return Cached<const NavMesh>(withFarStage ? "Both stages" : "Near stage", [=] {
        constexpr float BakeTolerance = 0.3f;
        NavLayout layout{.grounds = {Stage::Near, Stage::Backstage}};
        if (withFarStage) layout.grounds.push_back(Stage::Far);
        // Grounds are widened on all sides by what the clearance takes off, and a little more, so
        // that the stages stay walkable up to their edges. A clearance of 0.5 would make the
        // margin 0.8, and a side from -4 to 4 would become -4.8 to 4.8.
        const float margin = layout.clearance + BakeTolerance;
        for (Rect& ground : layout.grounds) ground = {ground.min - margin, ground.max + margin};
        return NavMesh(layout);
    });
}

/// Builds its decor when the object first becomes active.
class Decor final : public Component {
public:
    Decor(DecorID id, std::function<void(SceneObject&)> finish) : _id(id), _finish(std::move(finish)) {}

private:
    void OnCreate() override {
        SceneObject& scenery = Object().AddChild("Scenery");
        // Inactive while it is being filled, so that its components wake together on a finished
        // decor rather than one by one.
        scenery.SetActive(false);
        scenery.Add<NavSurface>().mesh = Stages(HasFarStage(_id));
        DecorBuilder builder(scenery, static_cast<std::uint64_t>(_id));
        // `at` throws for an identifier outside the table instead of calling a stray pointer.
        Dressers.at(static_cast<std::size_t>(_id))(builder);
        builder.Finish();
        // After `Finish`, so that the callback also finds the ground and the merged props.
        if (_finish) _finish(scenery);
        scenery.SetActive(true);
    }

    DecorID _id;
    std::function<void(SceneObject&)> _finish;
};

}  // namespace

std::vector<Ref<SceneObject>> AddDecors(SceneObject& parent,
                                        const std::function<void(SceneObject& scenery)>& finish) {
    std::vector<Ref<SceneObject>> decors;
    for (int index = 0; index < Orvane::DecorIDCount; ++index) {
        const auto id = static_cast<DecorID>(index);
        SceneObject& decor = parent.AddChild(std::string(ToString(id)));
        // Has to come before `Decor` is added: on an active object the decor would be built right
        // away, and all of them at startup.
        decor.SetActive(false);
        decor.Add<Decor>(id, finish);
        decors.emplace_back(decor);
    }
    return decors;
}

// Also decides which navigation mesh a decor gets. Adding one here lets people walk on the far
// stage, so its props must leave that ground free.
bool HasFarStage(DecorID id) {
    return id == DecorID::Beach || id == DecorID::Ice || id == DecorID::MapVille3 || id == DecorID::MapVille6;
}

}  // namespace Content
