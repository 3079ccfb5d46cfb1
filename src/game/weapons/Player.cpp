/*
 * Turns pans into rotation of the character, swaps the weapon in hand, and draws and tests
 * ballistic paths. Creation registers the gestures; start finds the character and subscribes to
 * state changes, and both aiming and the state handler rely on that character. A weapon change
 * deactivates the old weapon, then loads the new one from the catalogue that suits it. The path
 * preview integrates a flight into points, a form that the ray test can walk stretch by stretch.
 */
#include "game/weapons/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/DataManager.h"
#include "game/core/Map.h"
#include "game/menus/MenuGame.h"
#include "game/weapons/Bow.h"

namespace Orvane {
namespace {

constexpr float TapThreshold = 0.3f;

/// Degrees for each pixel of the reference screen.
constexpr float AimSensitivity = 0.1f;
constexpr float PitchLimit = 40;

/// Before this level the bar's choice is not carried over to the next weapon.
constexpr int FirstLevelWithChoice = 2;

}  // namespace

void Player::OnCreate() {
    OVBehaviour::OnCreate();
    unlockManager->Init();
    _line = Object().Find<LineRenderer>();

    _playerPan->threshold = 0;
    _playerPan->onStateUpdated.Add(*this, [this](const PanRecognizer& pan) { Aim(pan); });
    Gestures::Add(_playerPan);
    _playerTap->threshold = TapThreshold;
    Gestures::Add(_playerTap);
}

void Player::OnStart() {
    Character = Object().FindInChildren<Orvane::Character>();
    GAME->onStateChange.Add(*this, [this](Game::States state) { OnGameState(state); });
}

void Player::Aim(const PanRecognizer& pan) {
    if (pan.State() != GestureState::Executing || !canMove) return;
    // At a `speedRot` of 1, 100 reference pixels turn the character by 10 degrees; at 0.5, by 5.
    const Vec2 turn = speedRot * pan.Delta() / ScreenScaleH() * AimSensitivity;
    SceneObject& body = Character->Object();
    const Vec3 angles = ToEuler(body.LocalRotation());

    // Clamped as a signed angle: a long swipe must not carry the pitch round to the other limit.
    const float pitch = std::clamp(DeltaDegrees(0, angles.x) - turn.y, -PitchLimit, PitchLimit);
    body.SetLocalRotation(Euler(pitch, angles.y + turn.x, angles.z));
}

void Player::OnGameState(Game::States state) {
    if (state == Game::States::Home) {
        Character->Object().SetRotation(NoRotation);
        // The bow is only the fallback: a weapon already in hand is kept.
        if (!currentWeapon) currentWeapon = bow;
        currentWeapon->Object().SetActive(true);
    } else if (state == Game::States::Playing) {
        GAME->menuGame->UpdateButtons();
        GAME->menuGame->bHelpReward->Object().SetActive(!GAME->map->helpIndice.empty());
        if (IsHolding(*bow)) bow->ResetAnimation();
    }
}

void Player::ChangeWeapon(Weapon& weapon) {
    if (currentWeapon) currentWeapon->Object().SetActive(false);
    // Must be set before the catalogue is fetched, because `CurrentCatalogue` picks arrows or
    // ammos by the weapon in hand.
    currentWeapon = weapon;
    weapon.Object().SetActive(true);

    const std::vector<ArrowPtr> catalogue = CurrentCatalogue();
    const bool keepsChoice = DATAMANAGER->GetLevel() >= FirstLevelWithChoice && currentEmoji >= 0 &&
                             currentEmoji < std::ssize(catalogue);
    // From level 2 on, with three entries, a `currentEmoji` of 2 is kept, while -1 or 3 falls back
    // to entry 0. An empty catalogue makes `at` throw.
    weapon.InstantiateAmmo(catalogue.at(keepsChoice ? currentEmoji : 0)->arrow);
}

std::vector<ArrowPtr> Player::CurrentCatalogue() const {
    return IsHolding(*bow) ? unlockManager->SortedArrows() : unlockManager->SortedAmmos();
}

void Player::HideLine() {
    _line->points.clear();
}

void Player::InstantiateCible() {
    const float across = Random::InUnitCircle().x;
    const float reach = Random::Float(2, 5);
    const float height = Random::Float(3, 5);
    const Vec3 place{Position().x + across * reach, Position().y + height, Map::StageCenter.z};
    Instantiate(_cibleGO, place, Euler(180, 0, 0), &GAME->map->Object());
}

// A negative angle is first wrapped by 360. With limits of -40 and 40, -50 becomes 310 and is
// raised to 320, while 50 is lowered to 40.
float Player::ClampAngle(float angle, float from, float to) {
    if (angle < 0) angle += 360;
    return angle > 180 ? std::max(angle, from + 360) : std::min(angle, to);
}

void Player::previ(Vec3 startingVelocity, Vec3 position, std::vector<Vec3>& segments) {
    Vec3 velocity = startingVelocity;
    segments = {position};
    for (int step = 0; step < maxIterations && std::ssize(segments) < maxSegmentCount; ++step) {
        velocity += Physics::Gravity * Time::FixedStep;
        position += velocity * Time::FixedStep;
        // With the default settings, steps 0, 10 and so on up to 140 each add a point, which makes
        // 16 with the start.
        if (std::fmod(static_cast<float>(step), segmentStepModulo) == 0) segments.push_back(position);
    }
    numSegments = static_cast<int>(segments.size());
    _line->points = segments;
}

bool Player::Raycast(std::span<const Vec3> points, std::optional<RayHit>& hitInfo, LayerMask layerMask) {
    hitInfo.reset();
    // Fewer than two points leave no stretch to test, so the result is false. The loop ends at the
    // first stretch that hits, which keeps the earliest hit along the path.
    for (std::size_t i = 1; i < points.size() && !hitInfo; ++i) {
        const Vec3 stretch = points[i] - points[i - 1];
        hitInfo = Physics::Raycast({points[i - 1], Normalized(stretch, Axis::Forward)}, glm::length(stretch),
                                   layerMask);
    }
    return hitInfo.has_value();
}

}  // namespace Orvane
