#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UnlockManager.h"
#include "game/menus/ButtonAction.h"
#include "game/menus/InfiniteScroll.h"
#include "game/menus/MenuGame.h"
#include "game/meta/MetaTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Orvane;

class Help : public MetaTest {
protected:
    static SpritePtr IconOf(ArrowType feeling) {
        for (const ArrowPtr& arrow : ThePlayer().unlockManager->SortedArrows()) {
            if (arrow->arrowType == feeling) return arrow->arrowIcon;
        }
        return nullptr;
    }

    /// The emoji on the help card's feelings that are shown.
    static std::vector<SpritePtr> ShownFeelings() {
        std::vector<SpritePtr> icons;
        for (const SceneObject* disc : Ref(TheGame().menuGame->help->FindChild("Essentials"))->Children()) {
            if (disc->IsActive()) icons.push_back(Ref(disc->FindChild("Icon"))->Get<Image>().sprite);
        }
        return icons;
    }

    void Buy(const Button& reward) {
        AwaitRewardedAd();
        Tap(reward);
        WatchAd();
    }
};

struct Essentials {
    const char* listed;  ///< As the level file has them.
    std::vector<ArrowType> shown;
};

// The card shows what to load as well as saying it, in the order that the level lists it, and a second level
// does not keep the first one's feelings.
TEST_F(Help, TheCardShowsTheLevelsTextAndEachOfItsEssentialFeelings) {
    for (const Essentials& essentials : {Essentials{R"("Sad", "Love")", {ArrowType::Sad, ArrowType::Love}},
                                         Essentials{R"("Clown")", {ArrowType::Clown}}}) {
        StartOn(
            std::string(
                R"({"decor": "MapVille3", "help": "Drag to aim at Grandma, then let go to shoot.", "essential": [)") +
            essentials.listed +
            R"(], "people": [{"id": "Chef", "at": [0, 14]}],
                     "missions": [{"feeling": "Love", "first": "Chef"}]})");
        PlayFromHome();
        Buy(*TheGame().menuGame->bHelpReward);
        ASSERT_TRUE(TheGame().menuGame->help->IsActive());
        EXPECT_EQ(Ref(TheGame().menuGame->help->FindInChildren<Text>())->text,
                  "Drag to aim at Grandma, then let go to shoot.");
        std::vector<SpritePtr> expected;
        for (const ArrowType feeling : essentials.shown) expected.push_back(IconOf(feeling));
        EXPECT_EQ(ShownFeelings(), expected) << essentials.listed;
    }
}

// The last feeling's button starts beyond the bar's right end, so the bar has to bring it into view.
TEST_F(Help, TheHintBroughtIntoViewMarksTheEssentialFeeling) {
    StartOn(R"({"decor": "MapVille3", "essential": ["Hungry"], "people": [{"id": "Chef", "at": [0, 14]}],
                "missions": [{"feeling": "Hungry", "first": "Chef"}]})");
    PlayFromHome();
    Buy(*TheGame().menuGame->bAidReward);
    RunFor(1);
    const Rect view =
        Ref(TheGame().menuGame->scrollingActionView->Object().Parent())->Get<RectTransform>().ScreenRect();
    std::vector<Rect> marked;
    for (const Ref<ButtonAction>& button : TheGame().menuGame->bActions) {
        if (button->aid->IsActive()) marked.push_back(button->Object().Get<RectTransform>().ScreenRect());
    }
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_GT(marked[0].min.x, view.min.x);
    EXPECT_LT(marked[0].max.x, view.max.x);
}

}  // namespace
}  // namespace Testing
