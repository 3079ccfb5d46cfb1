#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Template.h"
#include "engine/input/Gestures.h"
#include "engine/particles/LineRenderer.h"
#include "engine/physics/Physics.h"
#include "game/core/Game.h"
#include "game/core/UnlockManager.h"
#include "game/weapons/Character.h"

namespace Orvane {

class Bow;
class Weapon;

/// The shooter. It owns the game's two gestures, aims while the finger drags and holds the five weapons.
class Player : public OVBehaviour {
public:
    Ref<Orvane::Character> Character;  ///< Found at start.
    Ref<UnlockManager> unlockManager;
    Ref<Bow> bow;
    Ref<Weapon> normalgun;
    Ref<Weapon> riflegun;
    Ref<Weapon> sniperGun;
    Ref<Weapon> grenadegun;
    Ref<Weapon> currentWeapon;
    Template _cibleGO;  ///< The floating gold target.

    int cible = 0;  ///< Gold targets hit.
    float speedRot = 1;
    bool canMove = true;
    int currentEmoji = -1;  ///< The bar's button last chosen in this run.

    /// The path preview.
    int maxSegmentCount = 25;
    int numSegments = 0;
    int maxIterations = 150;
    float segmentStepModulo = 10;
    LayerMask layer;
    Vec3 hitPos = Origin;
    std::vector<Vec3> segmentsCharacter;
    int randomCible = 0;

    PanRecognizer& PlayerPan() const { return *_playerPan; }
    TapRecognizer& PlayerTap() const { return *_playerTap; }

    /// Puts `weapon` in hand and loads it with the ammunition last chosen.
    void ChangeWeapon(Weapon& weapon);
    bool IsHolding(const Weapon& weapon) const { return currentWeapon == &weapon; }

    /// What the bar's buttons load into the weapon in hand.
    std::vector<ArrowPtr> CurrentCatalogue() const;

    void HideLine();
    void InstantiateCible();

    /// Holds an angle between `from` (below 0) and `to` (above it); the result is from 0 to 360.
    static float ClampAngle(float angle, float from, float to);

    /// Draws a ballistic path on the aiming line, and leaves its points in `segments`.
    void previ(Vec3 startingVelocity, Vec3 position, std::vector<Vec3>& segments);

    /// The first thing that a path runs into.
    static bool Raycast(std::span<const Vec3> points, std::optional<RayHit>& hitInfo, LayerMask layerMask);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Aim(const PanRecognizer& pan);
    void OnGameState(Game::States state);

    Ref<LineRenderer> _line;
    std::shared_ptr<PanRecognizer> _playerPan = std::make_shared<PanRecognizer>();
    std::shared_ptr<TapRecognizer> _playerTap = std::make_shared<TapRecognizer>();
};

}  // namespace Orvane
