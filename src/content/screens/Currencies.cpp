/*
 * Adds the currency manager and the two currencies to the scene's root, and picks the icon for
 * each.
 */
#include "content/screens/Currencies.h"

#include "content/ui/Pictures.h"
#include "game/currency/CurrencyItem.h"

namespace Content {

using namespace Orvane;

SpritePtr CurrencyIcon(CurrencyType type) {
    // Every type but Gem gets the coin, so a further currency needs a case here.
    return Ui::Icon(type == CurrencyType::Gem ? "Gem" : "Coin");
}

void BuildCurrencies(SceneObject& root) {
    root.Add<CurrencyManager>();
    for (const CurrencyType type : {CurrencyType::Gold, CurrencyType::Gem})
        root.Add<CurrencyItem>(type, CurrencyIcon(type));
}

}  // namespace Content
