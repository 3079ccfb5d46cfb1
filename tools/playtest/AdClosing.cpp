#include "playtest/AdClosing.h"

#include "engine/ui/Canvas.h"
#include "playtest/Buttons.h"
#include "playtest/Session.h"
#include "services/local/house/HouseScreens.h"

namespace Playtest {

using namespace Services::House;

namespace {

bool IsOpen(const Engine::World& world, std::string_view rootName) {
    for (const Engine::Canvas* canvas : world.FindAll<Engine::Canvas>()) {
        if (canvas->Object().name == rootName) return true;
    }
    return false;
}

}  // namespace

bool CloseAds(Session& session) {
    for (const std::string_view name : {ButtonName::Close, ButtonName::Accept}) {
        if (const Engine::Button* button = FindShown(session.World(), name)) {
            Tap(session, *button);
            return true;
        }
    }
    // A rewarded ad still counting down shows its skip button; an interstitial shows neither for a second.
    return FindShown(session.World(), ButtonName::Skip) != nullptr || IsOpen(session.World(), "HouseAd");
}

}  // namespace Playtest
