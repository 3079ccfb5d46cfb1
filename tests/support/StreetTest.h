#pragma once

#include "support/GameTest.h"

namespace Testing {

/// Five people who stand still, for tests of what a hit sets off. The chef and the nurse are the near pair.
class StreetTest : public GameTest {
protected:
    using enum Orvane::PeopleID;

    static constexpr const char* Five = R"(
        {"id": "Chef", "at": [-3, 14]}, {"id": "Nurse", "at": [3, 14]}, {"id": "Pirate", "at": [0, 19]},
        {"id": "Punk", "at": [-4, 19]}, {"id": "Officer", "at": [4, 20]})";

    /// A mission that no test of reactions meets by accident.
    static constexpr const char* FarFetched =
        R"({"feeling": "Hungry", "first": "Punk", "second": "Officer"})";

    /// An empty `second` names nobody second.
    void PlayScenario(const std::string& scenario, const std::string& first, const std::string& second,
                      const std::string& more = "") {
        const std::string named = second.empty() ? "" : R"(, "second": ")" + second + R"(")";
        PlayOn(Five, R"({"scenario": ")" + scenario + R"(", "first": ")" + first + R"(")" + named + "}",
               more);
    }

    [[nodiscard]] bool ReachesClip(Orvane::PeopleID id, const std::string& clip, float seconds = 6) {
        return RunUntil([&] { return ClipOf(id) == clip; }, seconds);
    }

    static Orvane::ArrowType FeelingOf(Orvane::PeopleID id) { return Person(id).State(); }
    static std::string NameOf(const Engine::Ref<Engine::SceneObject>& effect) {
        return effect ? effect->name : "";
    }
};

}  // namespace Testing
