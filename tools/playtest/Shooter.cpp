/*
 * Turns the mission's next wanted hit into finger movements. TakeShot asks NextShot for a person
 * and a feeling, loads that feeling and hands over to the routine for the weapon held. The bow,
 * sniper and gun routines aim through Settle, which drags until the sight holds on the person,
 * while the rifle follows its people in a loop of its own. Frames should go through Shooter::Step,
 * since it feeds the sighting that leads and shot counts come from.
 */
#include "playtest/Shooter.h"

#include "engine/core/Time.h"
#include "game/menus/MenuGame.h"
#include "game/missions/MissionManager.h"
#include "game/weapons/Bow.h"
#include "game/weapons/Firearm.h"
#include "game/weapons/Player.h"
#include "game/weapons/SniperGun.h"
#include "playtest/Ammunition.h"
#include "playtest/Buttons.h"
#include "playtest/Session.h"

namespace Playtest {

using namespace Orvane;

namespace {

/// The body's half-width that a shot aims well inside of, in units.
constexpr float BodyRadius = 0.25f;
constexpr float SettleSeconds = 4;
constexpr int FramesOnTarget = 2;

// These limits are counted in session frames, not on the game's clock, so slow motion does not
// stretch them.
constexpr float ReadySeconds = 3;
constexpr float LandingSeconds = 1.5f;
constexpr float BurstSeconds = 20;
constexpr float ScopeSeconds = 0.4f;
constexpr float SlowMotionSeconds = 6;

/// Room that a pistol shot or a grenade needs beside its line, in units.
constexpr float GunClearance = 0.6f;

/// Farther than any tap's wander, as a share of the screen's height.
constexpr float TapReach = 0.1f;

/// The slowed flight of a scoped shot, in game seconds.
constexpr float ScopedLeadSeconds = 0.25f;

Game& TheGame() {
    return *OVBehaviour::GAME;
}

Map& TheMap() {
    return *TheGame().map;
}

Player& ThePlayer() {
    return *OVBehaviour::PLAYER;
}

// The mission is compared by address only, so a caller notes the pointer before shooting and asks
// here whether the map has moved on.
bool MissionDone(const MissionScriptable* mission) {
    return TheMap().CurrentMission.get() != mission || TheGame().menuGame->missionManager->IsAlreadyWon();
}

}  // namespace

// The sighting gets the game time that the frame really took, so speeds stay right while time is
// slowed.
void Shooter::Step() {
    const double before = Engine::Time::Now();
    _session.Step();
    _sighting.Watch(static_cast<float>(Engine::Time::Now() - before));
}

// The learned release delay is kept for the next level; the loaded feeling is forgotten, so that
// the first shot chooses from the bar again.
void Shooter::Reset() {
    _sighting.Reset();
    _loaded.reset();
    _unseen = nullptr;
}

// The condition is tested before any frame is stepped, so one that already holds costs no time.
// False means that the time ran out or play ended.
bool Shooter::WaitFor(const std::function<bool()>& condition, float seconds) {
    for (float waited = 0; !condition(); waited += _session.FrameSeconds()) {
        if (waited > seconds || !TheGame().IsPlaying()) return false;
        Step();
    }
    return true;
}

Vec3 Shooter::Near() const {
    const Engine::Ray sight = CrosshairSight();
    return sight.origin + sight.direction * Map::StageCenter.z;
}

bool Shooter::TakeShot() {
    if (!TheGame().IsPlaying() || TheGame().menuGame->missionManager->IsAlreadyWon()) return false;
    std::optional<Shot> shot = NextShot(TheMap(), Near());
    if (!shot) return false;
    // Settle gave up on this person last time, so the other one who would serve as well is tried
    // before more seconds go into the same blocked line.
    if (shot->who == _unseen && shot->instead) std::swap(shot->who, shot->instead);
    if (!Load(shot->feeling)) return false;

    Weapon& weapon = *ThePlayer().currentWeapon;
    if (ThePlayer().IsHolding(*ThePlayer().bow)) return ShootBow(*shot);
    if (&weapon == ThePlayer().sniperGun.Get()) return ShootSniper(*shot);
    if (&weapon == ThePlayer().riflegun.Get()) return ShootRifle(*shot);
    return ShootGun(*shot);
}

bool Shooter::Load(ArrowType feeling) {
    if (_loaded == feeling) return true;
    if (!ChooseAmmunition(_session, feeling)) return false;
    // Noted only once the choice succeeded, so a failed one is tried again at the next shot.
    _loaded = feeling;
    return true;
}

// True leaves the finger down with the sight on target, and false leaves it down too: the caller
// has to release in both cases.
bool Shooter::Settle(const Shot& shot, const Stance& stance) {
    const auto sight = [&stance] { return stance.scoped ? ScopeSight() : CrosshairSight(); };
    _aiming.Press(sight(), _sighting.Lead(*shot.who, stance.leadSeconds));
    Step();
    // Thrown off on purpose: the loop below brings the sight back.
    if (stance.neverTaps) {
        // A tenth of the screen's height, so 80 pixels on a screen 800 high.
        _session.Move(_session.Finger() + Vec2(0, TapReach * _session.ScreenSize().y));
        Step();
        _aiming.Rest();
    }
    int onTarget = 0;
    for (float waited = 0; waited < SettleSeconds; waited += _session.FrameSeconds()) {
        if (!TheGame().IsPlaying() || !IsTarget(*shot.who)) return false;
        const Engine::Ray ray = sight();
        // A player aims at what shows of the person, and waits while others hide it.
        const Vec3 muzzle = stance.muzzle ? stance.muzzle->Position() : ray.origin;
        const std::optional<Vec3> part = VisiblePart(ray.origin, muzzle, *shot.who, stance.clearance);
        // While the person is hidden the sight still follows the aim point, so it is already close
        // when a part shows.
        const Vec3 wanted =
            part.value_or(AimPoint(*shot.who)) + _sighting.Drift(*shot.who, stance.leadSeconds);
        const float tolerance = Aiming::Spread(BodyRadius, glm::distance(ray.origin, wanted));
        const float error = _aiming.Follow(ray, wanted);
        // One frame off target or without a clear part starts the count again, so a sight that
        // merely sweeps across the person does not pass.
        onTarget = error < tolerance && part ? onTarget + 1 : 0;
        if (onTarget >= FramesOnTarget && (!stance.scoped || MeetsPerson(ray, *shot.who))) {
            _unseen = nullptr;
            return true;
        }
        Step();
    }
    // Set only when the time ran out. A person who stopped being a target is not marked, since
    // nobody blocked the line.
    _unseen = shot.who;
    return false;
}

bool Shooter::ShootBow(const Shot& shot) {
    Bow& bow = *ThePlayer().bow;
    if (!WaitFor([&] { return bow.NockedArrow() && bow.canShoot; }, ReadySeconds)) return false;
    // The lead covers the release delay and the flight: 10 units at 20 units a second take 0.5 s,
    // and with the first delay of 0.2 s the bow aims 0.7 s ahead.
    const float flight =
        glm::distance(CrosshairSight().origin, AimPoint(*shot.who)) / _sighting.ProjectileSpeed();
    const bool settled = Settle(shot, {.leadSeconds = _releaseSeconds + flight});
    const double letGo = Engine::Time::Now();
    _session.Release();
    // Release steps its frame in the session, past Shooter::Step, so that frame is watched here.
    _sighting.Watch(_session.FrameSeconds());
    // True even without a settled aim: frames have passed, and the caller should read the mission
    // afresh.
    if (!settled) return true;

    const Engine::Ref<Engine::SceneObject> arrow = bow.NockedArrow();
    // The arrow has left once it is gone or no longer hangs on the spawn point. The time that took
    // becomes the delay for the next shot's lead.
    if (WaitFor([&] { return !arrow || arrow->Parent() != bow.arrowSpawn.Get(); }, ReadySeconds))
        _releaseSeconds = static_cast<float>(Engine::Time::Now() - letGo);
    WaitFor([&] { return shot.who->currentState == shot.feeling; }, LandingSeconds);
    return true;
}

bool Shooter::ShootSniper(const Shot& shot) {
    auto& gun = static_cast<SniperGun&>(*ThePlayer().sniperGun);
    const Engine::Button& scope = *TheGame().menuGame->bSniper;
    if (!gun.IsScopeUp()) {
        if (!WaitFor([&] { return IsShown(scope); }, SlowMotionSeconds)) return false;
        Tap(_session, scope);
        // A condition that never holds makes this a plain pause that still watches people and ends
        // early if play does.
        WaitFor([] { return false; }, ScopeSeconds);
    }
    const bool settled = Settle(shot, {.scoped = true, .leadSeconds = ScopedLeadSeconds});
    _session.Release();
    if (!settled) return true;
    // The slowed flight hides the screen; it is over when the scope button is back.
    WaitFor([&] { return !IsShown(scope); }, ScopeSeconds);
    WaitFor([&] { return IsShown(scope) && Engine::Time::Scale() == 1; }, SlowMotionSeconds);
    return true;
}

// The pistol and the grenade launcher: a drag aims, a tap fires.
bool Shooter::ShootGun(const Shot& shot) {
    const float flight =
        glm::distance(CrosshairSight().origin, AimPoint(*shot.who)) / _sighting.ProjectileSpeed();
    const bool settled = Settle(shot, {.leadSeconds = flight, .clearance = GunClearance, .neverTaps = true});
    // Read before the release, which empties the finger's position.
    const Vec2 spot = _session.Finger();
    _session.Release();
    if (!settled) return true;
    _session.Tap(spot);
    WaitFor([&] { return shot.who->currentState == shot.feeling; }, LandingSeconds);
    return true;
}

bool Shooter::ShootRifle(const Shot& first) {
    const MissionScriptable* mission = TheMap().CurrentMission.get();
    Shot shot = first;
    _aiming.Press(CrosshairSight(), AimPoint(*shot.who));
    Step();
    for (float waited = 0; waited < BurstSeconds && !MissionDone(mission);
         waited += _session.FrameSeconds()) {
        if (!TheGame().IsPlaying()) break;
        if (shot.who->currentState == shot.feeling || !IsTarget(*shot.who)) {
            // The search starts from the last person, so the burst moves on to whoever is nearest
            // to them.
            const std::optional<Shot> next = NextShot(TheMap(), AimPoint(*shot.who));
            // Another feeling would have to be loaded first, so the burst ends and the next
            // TakeShot sees to it.
            if (!next || next->feeling != shot.feeling) break;
            shot = *next;
        }
        const Engine::Ray ray = CrosshairSight();
        const float flight = glm::distance(ray.origin, AimPoint(*shot.who)) / _sighting.ProjectileSpeed();
        _aiming.Follow(ray, _sighting.Lead(*shot.who, flight), true);
        Step();
    }
    _session.Release();
    return true;
}

}  // namespace Playtest
