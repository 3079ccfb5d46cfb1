#include "game/bonus/BonusButton.h"
#include "game/meta/MetaTest.h"

namespace Testing {
namespace {

using namespace Orvane;

using Teardown = MetaTest;

// The game goes first when the scene is torn down, and the bonus module and the bar's hint still listen to
// it.
TEST_F(Teardown, QuittingWithAListenerStillAddedReachesNothingDestroyed) {
    StartAt(5);
    AwaitRewardedAd();
    Tap(*Offer()._content->FindAllInChildren<BonusButton>().at(0)->bActivate);
    WatchAd();
    Quit();
    ExpectNoErrors(log);

    StartAt(3);
    PlayFromHome();
    Quit();
    ExpectNoErrors(log);
}

}  // namespace
}  // namespace Testing
