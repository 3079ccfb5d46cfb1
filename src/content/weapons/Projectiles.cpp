/*
 * Describes how to build each projectile: arrows, bullets for the long guns, pistol shots and
 * grenades. The public functions return named templates whose builders run later on an empty root.
 * All of them share MakeProjectile for layer, body and Flight; the three fired from guns go
 * through MakeShot, which also sets mass and turns gravity off. Arrows and bullets then carry a
 * feeling, while pistol shots and grenades get Ammo with its effects.
 */
#include "content/weapons/Projectiles.h"

#include <string>

#include "content/effects/Feelings.h"
#include "content/effects/WeaponEffects.h"
#include "content/weapons/ArrowModels.h"
#include "content/weapons/Flight.h"
#include "content/weapons/Skins.h"
#include "engine/core/Time.h"
#include "engine/particles/TrailRenderer.h"
#include "game/core/Layers.h"
#include "game/weapons/Ammo.h"
#include "game/weapons/Arrow.h"
#include "game/weapons/LongGun.h"
#include "game/weapons/ProjectileEffects.h"

namespace Content::Weapons {
namespace {

using namespace Orvane;

constexpr float BulletSpeed = 80;
constexpr float PistolShotSpeed = 55;
constexpr float GrenadeSpeed = 34;
constexpr float GrenadeRange = 3.5f;

/// Projectiles are hidden from aiming rays, and from one another.
Flight& MakeProjectile(SceneObject& root, Collider& collider) {
    root.tag = Tags::Arrow;
    root.layer = NoRaysLayer;
    // The projectile is on the excluded layer itself, which is why projectiles pass through one
    // another.
    collider.collidesWith = LayerMask::All().Without(NoRaysLayer);

    auto& body = root.Add<RigidBody>();
    body.isProjectile = true;
    body.facesVelocity = true;
    body.bounciness = 0.35f;

    auto& flight = root.Add<Flight>();
    flight.body = body;
    return flight;
}

/// Flies straight, and is as light as it must be for a firearm's push to give it `speed`.
Flight& MakeShot(SceneObject& root, float radius, float speed) {
    Flight& flight = MakeProjectile(root, root.Add<SphereCollider>(radius));
    // A force held for one fixed step changes speed by force times step over mass; this is solved
    // for the mass. A grenade at 34 thus weighs about 2.4 times as much as a bullet at 80.
    flight.body->mass = Firearm::DefaultForce * Time::FixedStep / speed;
    flight.body->useGravity = false;
    return flight;
}

TrailRenderer& AddTrail(SceneObject& object, ArrowType feeling, float width, float seconds) {
    const Color color = Feelings[feeling].color;
    auto& trail = object.Add<TrailRenderer>(RibbonStyle{
        width,
        0,
        {.colorKeys = {{Lighter(color, 0.3f), 0}, {color, 0.3f}}, .alphaKeys = {{0.9f, 0.3f}, {0, 1}}}});
    trail.seconds = seconds;
    return trail;
}

Arrow& Carry(SceneObject& root, ArrowType feeling) {
    auto& arrow = root.Add<Arrow>();
    arrow.arrowType = feeling;
    // Looks the collider up on the root, so one must have been added before this is called.
    arrow.currentCol = root.Get<Collider>();
    return arrow;
}

void BuildArrow(SceneObject& root, ArrowType feeling) {
    constexpr float Growth = 2.8f;
    const Vec3 middle{0, 0, ArrowLength / 2};

    auto& capsule = root.Add<CapsuleCollider>();
    capsule.axis = Axis::Forward;
    capsule.center = middle;
    capsule.radius = 0.14f;
    // Sized for the fully grown arrow from the start, since Flight scales only the model and not
    // the collider.
    capsule.height = ArrowLength * Growth;

    Flight& flight = MakeProjectile(root, capsule);
    // While the body is kinematic, Flight leaves the model at its small size; growth begins once
    // that is lifted.
    flight.body->SetKinematic(true);
    // This object sits at the arrow's middle, and the model inside is moved back by as much.
    // Scaling it therefore lengthens the arrow equally at both ends instead of pushing it forward
    // from its tail.
    flight.model = root.AddChild("Growing", middle);
    flight.growth = Growth;

    SceneObject& model = flight.model->AddChild("Model", -middle);
    AddTrail(AddArrowTip(model, feeling), feeling, 0.24f, 0.2f).SetEnabled(false);
    Arrow& arrow = Carry(root, feeling);
    // Every skin is built up front and just the first is active, in step with currentSkin below.
    for (int skin = 0; skin < SkinCount; ++skin) {
        arrow._skinsArrow.emplace_back(AddArrowSkin(model, skin, feeling))->SetActive(skin == 0);
    }
    arrow.currentSkin = arrow._skinsArrow.front();
}

void BuildBullet(SceneObject& root, ArrowType feeling) {
    // Cancels the scale of LongGun::BulletScale: a radius of 0.2 times this is 0.2 again on a root
    // scaled by it.
    constexpr float LifeSize = 1 / LongGun::BulletScale;

    // No model is given to the Flight, so a bullet keeps its size as it flies.
    MakeShot(root, 0.2f * LifeSize, BulletSpeed);
    Carry(root, feeling).isBullet = true;
    AddBulletModel(root, feeling).SetLocalScale(LifeSize);
    AddTrail(root.AddChild("Tail", {0, 0, -0.25f * LifeSize}), feeling, 0.06f, 0.08f);
}

/// `size` is that of its glow, `blast` that of its impact.
Ammo& MakeAmmo(SceneObject& root, float size, float blast) {
    auto& effects = root.Add<ProjectileEffects>();
    effects.projectileParticle = AddProjectileGlow(root, size);
    effects.muzzleParticle = AddMuzzleFlash(root, 0.3f, Firing::Once);
    effects.impactParticle = AddProjectileImpact(root, blast);
    // The flash and the impact are built along with the projectile but stay off; only the glow
    // shows from the start.
    effects.muzzleParticle->SetActive(false);
    effects.impactParticle->SetActive(false);

    auto& ammo = root.Add<Ammo>();
    // Copies the colours entry by entry, so both tables must be indexed by feeling in the same
    // way.
    std::ranges::transform(Feelings.entries, ammo.arrowColors.entries.begin(), &FeelingLook::color);
    return ammo;
}

void BuildPistolShot(SceneObject& root) {
    Flight& flight = MakeShot(root, 0.15f, PistolShotSpeed);
    flight.model =
        AddPart(root, "Pellet", [] { return MeshBuilder().Glow().Sphere(0.035f, White); }).Object();
    // The pellet grows from 0.035 to about 0.12, which stays within the collider's 0.15.
    flight.growth = 3.5f;
    MakeAmmo(root, 0.4f, 1.4f);
}

MeshBuilder Bomb() {
    return MeshBuilder()
        .Sphere(0.06f, Plum)
        .Torus(0.057f, 0.01f, Gold, {Origin, {20, 0, 20}})
        .Cylinder(0.02f, 0.03f, Gold, {{-0.02f, 0.06f, 0.02f}, {20, 0, 20}})
        .Glow()
        .Sphere(0.016f, Rgb(0xff8c1f), {-0.028f, 0.085f, 0.028f});
}

void BuildGrenade(SceneObject& root) {
    Flight& flight = MakeShot(root, 0.26f, GrenadeSpeed);
    flight.model = AddPart(root, "Bomb", Bomb).Object();
    // 0.06 times 4.4 is 0.264, so the grown bomb about fills its collider of 0.26.
    flight.growth = 4.4f;
    // The range is a radius and the impact's size is twice that, 7 for 3.5, so the visible blast
    // follows the range.
    Ammo& ammo = MakeAmmo(root, 0.5f, 2 * GrenadeRange);
    ammo.isExplosiveAmmo = true;
    ammo.explosiveRange = GrenadeRange;
}

}  // namespace

Template ArrowTemplate(ArrowType feeling) {
    // The feeling is captured by value because the builder outlives this call.
    return {"Arrow", [feeling](SceneObject& root) { BuildArrow(root, feeling); }};
}

// Named for its feeling: a gun's load is known by its template's name alone.
Template BulletTemplate(ArrowType feeling) {
    return {"Bullet" + std::string(ToString(feeling)),
            [feeling](SceneObject& root) { BuildBullet(root, feeling); }};
}

Template PistolShotTemplate() {
    return {"BulletPistol", BuildPistolShot};
}

Template GrenadeTemplate() {
    return {"BulletGrenade", BuildGrenade};
}

}  // namespace Content::Weapons
