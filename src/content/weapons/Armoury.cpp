#include "content/weapons/Armoury.h"

#include "content/effects/WeaponEffects.h"
#include "content/scene/Stage.h"
#include "content/ui/Pictures.h"
#include "content/weapons/BowController.h"
#include "content/weapons/BowModels.h"
#include "content/weapons/GripOnScreen.h"
#include "content/weapons/GunModels.h"
#include "content/weapons/Projectiles.h"
#include "content/weapons/ScopeView.h"
#include "content/weapons/Skins.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Rifle.h"

namespace Content::Weapons {
namespace {

using namespace Orvane;

// Places in the view. A model points at a spot much nearer than the stage, so that it shows its side and not
// only its back.
constexpr Vec3 BowGrip{0.15f, -0.35f, 1.5f};
constexpr Vec3 BowPointsAt{-0.02f, 0, 2.25f};
constexpr float BowCant = -58;
constexpr Vec3 GunHandle{0.215f, -0.4f, 1.2f};
constexpr Vec3 GunPointsAt{-0.2f, -0.1f, 2.5f};

/// Where an arrow's arc comes down on the line of sight: the middle of the stage.
constexpr float ZeroedDistance = 17;

template <class T>
T& AddWeapon(SceneObject& parent, std::string name) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetActive(false);
    return object.Add<T>();
}

/// Where what the bow fires along points, in the view's space: as far above the line of sight as the arrow
/// drops on its way there.
Vec3 ZeroPoint(const SceneObject& view) {
    const float seconds = (ZeroedDistance - BowGrip.z) / ArrowSpeed;
    const Vec3 drop = Physics::Gravity * seconds * seconds / 2.0f;
    return view.ToLocal(view.ToWorld(Axis::Forward * ZeroedDistance) - drop);
}

/// Gives `gun` the object that recoils, with the player's hand on it.
SceneObject& AddRecoiling(Firearm& gun, SceneObject& holder, float kickDegrees, float cooldown) {
    gun.meshTransform = holder.AddChild("Model");
    gun.shootRotation = {-kickDegrees, 0, 0};
    gun.cooldown = cooldown;
    AddFist(*gun.meshTransform, {{0, -0.01f, 0}, {14, 0, 0}});
    return *gun.meshTransform;
}

/// Beside the gun on the screen, wherever the gun's grip keeps it.
Image& AddAmmunitionBadge(SceneObject& gun) {
    using namespace Ui;
    SceneObject& canvas = gun.AddChild("Ammunition");
    MakeScreen(canvas, WeaponCanvasOrder);
    const float share = GripOnScreen::UprightViewportPoint(GunHandle, Stage::FieldOfView).x;
    const Box place = At({share, 0.235f}, {170 - (share - 0.5f) * ReferenceSize.x, 0}, 150);
    Image& badge = AddImage(canvas, "Badge", place, DiscSprite(Tones::Cream));
    return AddPicture(badge.Object(), "Icon", Inset(24, 30, 24, 18), nullptr);
}

Gun& AddGun(SceneObject& view, Camera& camera, std::string name, const Builder& model, float kickDegrees,
            float cooldown) {
    auto& gun = AddWeapon<Gun>(view, std::move(name));
    Hold(gun.Object(), view, GunHandle, GunPointsAt);
    GripOnScreen::AddTo(gun.Object(), camera, GunHandle);
    model(AddRecoiling(gun, gun.Object(), kickDegrees, cooldown));
    gun.shootPosition = gun.Object().FindChild("Muzzle");
    gun.vibrato = 4;
    gun.elasticity = 0.3f;
    gun.icon = AddAmmunitionBadge(gun.Object());
    return gun;
}

void WireMuzzle(LongGun& gun) {
    gun.shootPosition = gun.Object().FindChild("Muzzle");
    gun._ammoSpawner = gun.shootPosition->AddChild("AmmoSpawner");
    gun.shootingFX = AddMuzzleFlash(*gun.shootPosition, 0.22f, Firing::WhileActive);
    gun.shootingFX->SetActive(false);
}

}  // namespace

Bow& AddBow(SceneObject& view, Camera& camera) {
    auto& bow = AddWeapon<Bow>(view, "Bow");
    Hold(bow.Object(), view, BowGrip, BowPointsAt, BowCant);
    bow._shootDirection = bow.Object().AddChild("LineOfFire");
    bow._shootForce = ArrowSpeed;
    GripOnScreen::AddTo(bow.Object(), camera, BowGrip, {bow._shootDirection, ZeroPoint(view)});

    SceneObject& body = bow.Object().AddChild("Body");
    SceneObject& nock = body.AddChild("Nock", RestingNock);
    bow.arrowSpawn = nock.AddChild("ArrowSpawn");
    for (int skin = 0; skin < SkinCount; ++skin) {
        bow._skinsBow.emplace_back(AddBowSkin(body, skin, nock))->SetActive(skin == 0);
    }
    bow.currentSkin = bow._skinsBow.front();

    auto& animator = bow.Object().Add<Animator>(BowController());
    animator.On("Shoot", bow, [&bow] { bow.Shoot(); });
    animator.On("PlayerCanShoot", bow, [&bow] { bow.PlayerCanShoot(); });
    return bow;
}

Weapon& AddPistol(SceneObject& view, Camera& camera) {
    Gun& pistol = AddGun(view, camera, "Pistol", AddPistolModel, 16, 0.22f);
    pistol.shootingFX = PistolShotTemplate();
    return pistol;
}

Weapon& AddGrenadeLauncher(SceneObject& view, Camera& camera) {
    Gun& launcher = AddGun(view, camera, "GrenadeLauncher", AddLauncherModel, 22, 0.6f);
    launcher.shootingFX = GrenadeTemplate();
    launcher.animDuration = 0.45f;
    return launcher;
}

Weapon& AddRifle(SceneObject& view, Camera& camera) {
    auto& rifle = AddWeapon<Rifle>(view, "Rifle");
    Hold(rifle.Object(), view, GunHandle, GunPointsAt);
    GripOnScreen::AddTo(rifle.Object(), camera, GunHandle);
    rifle._materials = AddRifleModel(AddRecoiling(rifle, rifle.Object(), 4, 0.11f));
    WireMuzzle(rifle);
    return rifle;
}

Weapon& AddSniperGun(SceneObject& view, Camera& camera) {
    // The gun's two poses are given. In a mount of this size and tilt, the way from one to the other leads
    // from the hand to the eye.
    constexpr float MountScale = 0.65f;
    SceneObject& mount = view.AddChild("SniperMount");
    mount.SetLocalScale(MountScale);
    mount.SetLocalRotation(Euler(SniperGun::HipAngles.x, 0, 0));
    mount.SetLocalPosition(GunHandle - mount.LocalRotation() * SniperGun::HipPosition * MountScale);
    GripOnScreen::AddTo(mount, camera, GunHandle);

    auto& gun = AddWeapon<SniperGun>(mount, "SniperGun");
    gun.Object().SetLocalPosition(SniperGun::HipPosition);
    gun.Object().SetLocalRotation(Euler(SniperGun::HipAngles));
    SceneObject& holder = gun.Object().AddChild("Holder");
    holder.SetLocalScale(1 / MountScale);
    Hold(holder, view, GunHandle, GunPointsAt);
    gun._materials = AddSniperModel(AddRecoiling(gun, holder, 12, 0.7f));
    WireMuzzle(gun);

    gun.shootCam = view.AddChild("ScopeCamera").Add<Camera>();
    ScopeView::AddTo(gun);
    return gun;
}

}  // namespace Content::Weapons
