#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/currency/CurrencyManager.h"

namespace Orvane {

/// Shows one currency's icon and keeps its amount up to date.
class CurrencyDisplay : public OVBehaviour {
public:
    CurrencyType currencyType = CurrencyType::None;
    Ref<Text> textDisplay;     ///< Optional.
    Ref<RichText> tmpDisplay;  ///< Optional.
    Ref<Image> currencyIcon;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnValueChange(CurrencyType ct);

    Ref<CurrencyManager> _currencyManager;
};

}  // namespace Orvane
