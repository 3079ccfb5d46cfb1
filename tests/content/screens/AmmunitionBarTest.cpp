#include <gmock/gmock.h>

#include "engine/ui/HitTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/menus/InfiniteScroll.h"
#include "game/menus/MenuGame.h"
#include "support/GameTest.h"

namespace {

using namespace Orvane;

using AmmunitionBarTest = Testing::GameTest;

// The shaded ends only hint at the rest of the row: a touch there drags the row or taps the button under it,
// and never stops on an end that does nothing.
TEST_F(AmmunitionBarTest, PassesTouchesOnItsEndsToTheRow) {
    StartAt(1);
    Play();
    const InfiniteScroll& wrap = *TheGame().menuGame->scrollingActionView;
    const SceneObject& bar = *Ref(wrap.Object().Parent());
    int ends = 0;
    for (int i = 0; i < bar.ChildCount(); ++i) {
        const SceneObject& end = bar.Child(i);
        if (end.name != "Fade") continue;
        ++ends;
        const UiHit hit = HitTest(end.Get<RectTransform>().ScreenRect().Center());
        EXPECT_NE(hit.object, &end);
        EXPECT_EQ(hit.scrollView, &wrap.Object().Get<ScrollView>());
    }
    EXPECT_EQ(ends, 2);
}

}  // namespace
