#pragma once

#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/people/People.h"
#include "game/weapons/Player.h"
#include "support/AppTest.h"

namespace Testing {

/// The whole game, at a stored level and, if the test wishes, on a level of the test's own.
class GameTest : public AppTest {
protected:
    /// A stored level at which every arrow is unlocked.
    static constexpr int Veteran = 30;

    /// Starts on the home screen of that level of the campaign. A later `Restart` finds what was stored.
    void StartAt(int level);

    /// The same, with every level replaced by `json`. It is in the format of assets/Maps and is not held to
    /// the campaign's rules.
    void StartOn(std::string json, int level = Veteran);

    /// `StartOn` with the people and the missions alone, and `more` members if any, then `Play`.
    void PlayOn(const std::string& people, const std::string& missions, const std::string& more = "");

    /// Enters `Playing`, without the home screen's buttons and ads.
    void Play();

    static Orvane::Game& TheGame() { return *Orvane::OVBehaviour::GAME; }
    static Orvane::Player& ThePlayer() { return *Orvane::OVBehaviour::PLAYER; }
    static Orvane::Map& TheMap() { return *TheGame().map; }
    static Orvane::People& Person(Orvane::PeopleID id) { return *Engine::Ref(TheMap().FindPerson(id)); }

    /// What a projectile does to a person, followed by one frame.
    void Hit(Orvane::PeopleID id, Orvane::ArrowType feeling);

    /// The state that the person's animator is in.
    static std::string ClipOf(Orvane::PeopleID id);

    /// How many objects of that name the live level holds.
    static int CountInLevel(std::string_view name);
};

}  // namespace Testing
