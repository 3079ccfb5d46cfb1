/*
 * Puts together a complete passer-by: body and navigation on the root, a boy and a girl model, the
 * game's behaviours, and the markers and ornaments they refer to. Both models wear every part of
 * their wardrobe, and everything that may be shown later starts out hidden. Choosing what to show
 * is left to PeopleAppearance, which gets both models and the look. The order of components in
 * BuildPerson matters, as does the moment at which the look is moved away.
 */
#include "content/people/Person.h"

#include "content/people/Figure.h"
#include "content/people/HornsAndWings.h"
#include "content/people/PersonController.h"
#include "content/people/parts/Wardrobe.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Layers.h"
#include "game/people/FindTarget.h"
#include "game/people/PeopleAppearance.h"
#include "game/people/PeopleNormal.h"

namespace Content {
namespace {

using namespace Engine;
using namespace Figures;
using namespace Orvane;

constexpr float Height = 2.5f;
constexpr float Radius = 0.5f;
constexpr float TargetHeight = 1.3f;
// Someone who halts this far from the roam marker still touches it: the capsule's 0.5 and the
// marker's 0.35 reach 0.85 together, 0.1 more than needed.
constexpr float StoppingDistance = 0.75f;
constexpr float MeetMarkerRadius = 0.5f;

/// With `Radius`, it just bridges the stopping distance.
constexpr float RoamMarkerRadius = 0.35f;

/// From 0.94 to 1.06, so that a crowd does not breathe and blink in step.
float TempoOf(PeopleID id) {
    // The factor 5 sets neighbouring ids apart: 1, 2 and 3 give 5, 10 and 2, hence 0.99, 1.04 and
    // 0.96. As 5 and 13 share no factor, thirteen ids in a row all get different tempos.
    return 0.94f + 0.01f * static_cast<float>(static_cast<int>(id) * 5 % 13);
}

SceneObject& AddHidden(SceneObject& parent, std::string name) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.SetActive(false);
    return child;
}

// Returns the model inactive, with one object for every part in the wardrobe, not just those of
// the look. The look supplies only the complexion and the tempo here.
SceneObject& AddModel(SceneObject& root, Gender gender, const SkinScriptable& look) {
    SceneObject& model = AddHidden(root, gender == Gender::Boy ? "Boy" : "Girl");
    const Figure figure(model, ComplexionOf(look), gender);
    const auto wearAll = [&](const Parts& parts) {
        AppearanceSkin::Pieces pieces;
        pieces.reserve(parts.size());
        // The pieces keep the wardrobe's order, because the indices in a SkinScriptable count
        // along that same order.
        for (const Part& part : parts) pieces.emplace_back(figure.Wear(part));
        return pieces;
    };

    const Wardrobe& wardrobe = WardrobeOf(gender);
    auto& skin = model.Add<AppearanceSkin>();
    skin.gender = gender;
    skin.skinComponents = {wearAll(wardrobe.faces), wearAll(wardrobe.bodies), wearAll(wardrobe.hair),
                           wearAll(wardrobe.props)};
    figure.Animate(PersonController());
    // The controller is shared by all people, so the tempo is set on the model's own Animator,
    // which exists only once Animate has run.
    model.Get<Animator>().speed = TempoOf(look.peopleID);
    return model;
}

// Makes a trigger that only reacts to the Actors layer, the one AddBody puts people on, and that
// sits on a layer of its own to stay out of the way of rays.
SceneObject& AddMarker(SceneObject& root, std::string name, Vec3 position, float radius) {
    SceneObject& marker = root.AddChild(std::move(name), position);
    marker.layer = NoRaysLayer;
    auto& sphere = marker.Add<SphereCollider>(radius);
    sphere.center = {0, Radius, 0};  // Level with the widest part of a person's capsule.
    sphere.isTrigger = true;
    sphere.collidesWith = LayerMask::Only(Layers::Actors);
    return marker;
}

void AddBody(SceneObject& root) {
    root.tag = Tags::Character;
    root.layer = Layers::Actors;
    // Kinematic, so that collisions and gravity do not push the person about.
    root.Add<RigidBody>().SetKinematic(true);
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.radius = Radius;
    capsule.height = Height;
    // Half the height up, at 1.25, so that the capsule stands on the root's origin instead of
    // being sunk into the ground.
    capsule.center = {0, Height / 2, 0};

    auto& agent = root.Add<NavAgent>();
    agent.radius = Radius;
    agent.stoppingDistance = StoppingDistance;
}

}  // namespace

// `look` must not be null, as it is dereferenced for both models.
People& BuildPerson(SceneObject& root, SkinPtr look, const PersonOptions& options) {
    AddBody(root);
    root.Add<FindTarget>();

    auto& appearance = root.Add<PeopleAppearance>();
    appearance.boy = AddModel(root, Gender::Boy, *look);
    appearance.girl = AddModel(root, Gender::Girl, *look);
    appearance.placeholder = AddHidden(root, "Placeholder");
    // Moved only now, since both AddModel calls above still read from it.
    appearance.skinScriptable = std::move(look);

    // Ahead of `PeopleAnimation`, which looks for the animator of the model that this one chooses.
    auto& people = root.Add<PeopleNormal>();
    root.Add<PeopleAnimation>();
    root.Add<PeopleSound>();

    people.walkOnStart = options.walkOnStart;
    people.isSpecial = options.isSpecial;
    people.target = root.AddChild("Target", {0, TargetHeight, 0});
    people.roamPoint = AddMarker(root, "RoamPoint", options.roamOffset, RoamMarkerRadius);
    people.meetPoint = AddMarker(root, "MeetPoint", Origin, MeetMarkerRadius);
    // Unlike the roam marker, this one starts switched off.
    people.meetPoint->SetActive(false);
    people.horns = AddHidden(root, "Horns");
    people.wings = AddHidden(root, "Wings");
    BuildHorns(*people.horns);
    BuildWings(*people.wings);
    return people;
}

}  // namespace Content
