/*
 * Plays a level with each of three weapons, taps slots of the bar one after another and checks
 * that the halo stands on the tapped slot alone. Presenter looks the bar up in the current world
 * on each call, and Raised reads the halos from it.
 */
#include <gmock/gmock.h>

#include "content/screens/BarPresenter.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"

namespace {

using namespace Orvane;

class BarPresenterTest : public Testing::GameTest, public testing::WithParamInterface<const char*> {
protected:
    static const Content::Screens::BarPresenter& Presenter() {
        return *Ref(World::Current().Find<Content::Screens::BarPresenter>());
    }

    /// The slots that wear the halo.
    static std::vector<int> Raised() {
        std::vector<int> raised;
        for (int k = 0; k < std::ssize(Presenter().slots); ++k) {
            if (Presenter().slots[k].halo->IsActive()) raised.push_back(k);
        }
        return raised;
    }
};

// Every weapon's load is told apart from the others, so the halo follows the tapped feeling.
TEST_P(BarPresenterTest, RaisesTheFeelingLastTapped) {
    // The parameter is spliced in as the level's type, so the same taps run once for each weapon.
    PlayOn(R"({"id": "Chef", "at": [0, 20]})", R"({"feeling": "Devil", "first": "Chef"})",
           std::string(R"("type": ")") + GetParam() + '"');
    for (const int k : {2, 1, 3}) {
        Tap(*Presenter().slots[k].action->Bbutton);
        RunFor(0.2f);
        // Exactly one entry is allowed, so a halo left behind on the slot tapped before fails too.
        EXPECT_THAT(Raised(), testing::ElementsAre(k)) << "after a tap on slot " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Weapons, BarPresenterTest, testing::Values("Default", "Rifle", "Sniper"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
