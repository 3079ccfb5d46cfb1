/*
 * Builds the bank: a dialog with two balances and a row for each entry of a table of deals, and
 * the clicks that open and close it. A row hands its amounts, icons and empty texts to a
 * CurrencyButton. Only a deal paid in currency also gets a follower, which keeps its button bright
 * or dull by what the player can afford. The dialog is built whole and then hidden, so the opener
 * has only to show it.
 */
#include "content/screens/Currencies.h"
#include "content/screens/ScreenBuilders.h"
#include "content/screens/Widgets.h"
#include "content/ui/Follower.h"
#include "game/currency/CurrencyButton.h"
#include "game/currency/CurrencyDisplay.h"

namespace Content::Screens {

using namespace Engine;
using namespace Orvane;
using namespace Ui;

namespace {

using Way = CurrencyButton::ObtainableBy;

struct Deal {
    const char* title;
    const char* action;  ///< On the button, unless a price is.
    Way way;
    int value;
    CurrencyType earned;
    Tone tone;
    // Stays 0 for the deals that are not paid in currency; the exchange asks 100 gold for 5 gems.
    int goldPrice = 0;
};

constexpr Deal Deals[]{
    {"Ad break", "Collect", Way::Inter, 25, CurrencyType::Gold, Tones::Blue},
    {"Full video", "Watch", Way::Rewarded, 150, CurrencyType::Gold, Tones::Gold},
    {"Exchange", nullptr, Way::Currency, 5, CurrencyType::Gem, Tones::Green, 100},
};

void AddBalance(SceneObject& body, CurrencyType type, float x) {
    SceneObject& pill =
        AddPanel(body, "Balance", At(Anchor::Top, {x, -90}, {440, 130}), Palette::BodyText, 65).Object();
    auto& display = pill.Add<CurrencyDisplay>();
    display.currencyType = type;
    display.currencyIcon = AddPicture(pill, "Icon", At(Anchor::Left, {44, 0}, 160), nullptr);
    display.textDisplay = AddLabel(pill, "Amount", Inset(130, 14, 36, 8), "", FontSize::Large);
    display.textDisplay->style.wrap = false;
}

Text& LeftAligned(Text& text) {
    text.style.align = HorizontalAlign::Left;
    text.style.wrap = false;
    return text;
}

void AddDeal(SceneObject& body, const Deal& deal, float y) {
    SceneObject& row = AddPanel(body, "Deal", Row(Anchor::Top, y, 270), Palette::Well).Object();
    AddPicture(row, "Earned", At(Anchor::Left, {120, 0}, 180), CurrencyIcon(deal.earned));
    Translated(
        LeftAligned(AddBodyText(row, "Title", At(Anchor::Left, {390, 62}, {320, 80}), deal.title, 50)));

    Button& button = AddTextButton(row, deal.title, At(Anchor::Right, {-215, -8}, {380, 180}), deal.tone,
                                   deal.action ? deal.action : "");
    // The exchange has no action: its label stays empty and untranslated, and the price is shown
    // in its place.
    if (deal.action) Translated(LabelOf(button)).style.wrap = false;

    SceneObject& object = button.Object();
    auto& earning = object.Add<CurrencyButton>();
    earning.value = deal.value;
    earning.typeEarned = deal.earned;
    earning.obtainableBy = deal.way;
    // Set for every deal, though only the exchange has a price above 0.
    earning.typeNeeded = CurrencyType::Gold;
    earning.priceCurrency = deal.goldPrice;
    earning.textValue = LeftAligned(AddLabel(row, "Value", At(Anchor::Left, {390, -38}, {320, 130}), "",
                                             FontSize::Title, Palette::Highlight));
    earning.rewardedIcon = AddAdBadge(button).Get<Image>();
    earning.currencyIcon = AddPicture(object, "PriceIcon", At(Anchor::Left, {96, 13}, 104), nullptr);
    earning.priceText = AddLabel(object, "Price", Inset(150, 48, 40, 22), "", 76);

    // A price that cannot be paid would otherwise look like a button that is broken.
    if (deal.way != Way::Currency) return;
    // The button, the CurrencyButton and the follower are components of one object, so the
    // captured references stay good for as long as the follower runs. Price and type are read anew
    // each time, and the price is passed negated: -100 for the exchange.
    object.Add<Follower>([&button, &earning, lit = SlabSprite(deal.tone), dull = SlabSprite(Tones::Slate)] {
        const bool affordable =
            CurrencyManager::Instance()->CanBuy(earning.typeNeeded, -earning.priceCurrency);
        button.image->sprite = affordable ? lit : dull;
    });
}

}  // namespace

void AddBank(SceneObject& screen, Button& opener) {
    const Dialog dialog = AddDialog(screen, "BankPanel", {1140, 1360}, "Bank", Tones::Gold);
    Translated(dialog.title);
    AddBalance(dialog.body, CurrencyType::Gold, -240);
    AddBalance(dialog.body, CurrencyType::Gem, 270);
    float y = -350;
    // The rows stand at -350, -650 and -950. Each is 270 high, so steps of 300 leave gaps of 30. A
    // fourth would be centred at -1250 in a dialog only 1360 high, so a new deal needs a taller
    // one.
    for (const Deal& deal : Deals) {
        AddDeal(dialog.body, deal, y);
        y -= 300;
    }

    SceneObject& panel = dialog.root;
    // The handler outlives this function, so it captures the scene object and not the local
    // dialog.
    opener.onClick.Add(panel, [&panel] { panel.SetActive(true); });
    AddCloseButton(dialog).onClick.Add(panel, [&panel] { panel.SetActive(false); });
    panel.SetActive(false);
}

}  // namespace Content::Screens
