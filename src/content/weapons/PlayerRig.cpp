/*
 * Assembles the player's object tree and connects its components. The root holds the game logic,
 * and a character object at the pivot carries the camera and the hands side by side. The weapons
 * are built last, under the hands, because each needs the finished camera.
 */
#include "content/weapons/PlayerRig.h"

#include "content/scene/Stage.h"
#include "content/weapons/Armoury.h"
#include "content/weapons/GoldTarget.h"
#include "engine/audio/AudioListener.h"
#include "game/core/Cam.h"
#include "game/weapons/Player.h"

namespace Content {
namespace {

using namespace Orvane;
using namespace Weapons;

SceneObject& AddAtEye(SceneObject& character, std::string name) {
    // The eye is given in the root's space, but the new object hangs from the character at the
    // pivot, so the pivot is taken off. Camera and hands start in the same pose, which lets
    // weapons be placed as the camera sees them.
    SceneObject& object = character.AddChild(std::move(name), Stage::Eye - Stage::Pivot);
    object.SetLocalRotation(Euler(Stage::CameraPitch, 0, 0));
    return object;
}

}  // namespace

void BuildPlayer(SceneObject& root, const Catalogue& catalogue) {
    auto& player = root.Add<Player>();
    player.unlockManager = root.Add<UnlockManager>(catalogue.arrows, catalogue.ammos);
    player._cibleGO = {"GoldTarget", BuildGoldTarget};
    root.Add<LineRenderer>();

    SceneObject& character = root.AddChild("Character", Stage::Pivot);
    character.Add<Character>();

    SceneObject& eye = AddAtEye(character, "Camera");
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = Stage::FieldOfView;
    eye.Add<Cam>().ovCamera = camera;
    eye.Add<AudioListener>();

    // Beside the camera and not below it: the camera leaves to chase the sniper's bullet.
    SceneObject& hands = AddAtEye(character, "Hands");
    player.bow = AddBow(hands, camera);
    player.normalgun = AddPistol(hands, camera);
    player.grenadegun = AddGrenadeLauncher(hands, camera);
    player.riflegun = AddRifle(hands, camera);
    player.sniperGun = AddSniperGun(hands, camera);
}

}  // namespace Content
