/*
 * Checks at three window sizes that the buttons of the offer, the shop and the bank can really be
 * tapped. ExpectReachable measures each button's rectangle against the screen and the banner, then
 * asks the hit test which button a touch would reach. The test opens one screen after another, and
 * has to leave the shop before it can go on to the bank.
 */
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/RectTransform.h"
#include "game/bonus/BonusButton.h"
#include "game/menus/MenuSkinContent.h"
#include "game/menus/MenuSkinWeapon.h"
#include "game/meta/MetaTest.h"
#include "services/local/house/HouseScreens.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Orvane;

/// One that offers bonuses.
constexpr int OrdinaryLevel = 5;

class Layout : public MetaTest {
protected:
    /// On screen, clear of the banner strip, and the button that a touch at its middle reaches.
    void ExpectReachable(const Button& button) {
        const Rect screen{{0, 0}, app->World().screenSize};
        const Rect rect = button.Object().Get<RectTransform>().ScreenRect();
        // Looked up for each button, so the banner must be active or ButtonNamed throws. Screen y
        // grows upwards, which makes max.y the banner's top edge.
        const float bannerTop =
            ButtonNamed(Services::House::ButtonName::Banner).Object().Get<RectTransform>().ScreenRect().max.y;
        EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << button.Object().name;
        EXPECT_GE(rect.min.y, bannerTop) << button.Object().name;
        // Compares addresses, so another button lying over this one's middle fails the check even
        // when the rectangle is well placed.
        EXPECT_EQ(HitTest(rect.Center()).button, &button) << button.Object().name;
    }

    // `List` is the component that holds the shelf's buttons, so one body serves both bows and
    // arrows.
    template <class List>
    void ExpectShelfReachable() {
        for (const Ref<ButtonSkin>& entry : Home().skinMenu->FindInChildren<List>()->buttons) {
            ExpectReachable(*entry->button);
        }
    }
};

TEST_F(Layout, EveryButtonOfTheOfferTheShopAndTheBankCanBeTappedAtAnySize) {
    // Two portrait sizes and one landscape, since a layout that fits a tall screen may not fit a
    // low one.
    for (const Vec2 size : {Vec2(540, 1170), Vec2(720, 1280), Vec2(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        options.size = size;
        StartAt(OrdinaryLevel);
        RunFor(1);
        const std::vector<BonusButton*> entries = Offer()._content->FindAllInChildren<BonusButton>();
        ASSERT_EQ(entries.size(), 2u);
        for (const BonusButton* entry : entries) ExpectReachable(*entry->bActivate);
        ExpectReachable(*Offer().bNoThanks);
        ExpectReachable(*Home().bUpgrade);
        ExpectReachable(ButtonNamed("Bank"));

        Tap(*Home().bUpgrade);
        RunFor(1);
        ExpectShelfReachable<MenuSkinBow>();
        ExpectShelfReachable<MenuSkinArrow>();
        const auto& exits = *Home().skinMenu->Find<MenuSkinContent>();
        ExpectReachable(*exits.bBack);
        ExpectReachable(*exits.bBack2);
        // Closes the shop, so that it no longer covers the home screen's Bank button.
        Tap(*exits.bBack2);

        Tap(ButtonNamed("Bank"));
        RunFor(1);
        for (const char* deal : {"Ad break", "Full video", "Exchange", "Close"})
            ExpectReachable(ButtonNamed(deal));
    }
}

}  // namespace
}  // namespace Testing
