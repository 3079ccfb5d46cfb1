#pragma once

#include "game/currency/CurrencyManager.h"

namespace Orvane {

/// The icon of one currency, on the manager's object.
class CurrencyItem : public OVBehaviour {
public:
    CurrencyItem(CurrencyType type, SpritePtr icon) : currencyType(type), iconCurrency(std::move(icon)) {}

    CurrencyType currencyType;
    SpritePtr iconCurrency;
};

}  // namespace Orvane
