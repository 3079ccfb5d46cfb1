#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

class CurrencyItem;

/// Keeps the currencies in the store; nothing holds an amount of its own. One to a scene.
class CurrencyManager : public OVBehaviour {
public:
    enum class CurrencyType { None, Gold, Gem };

    static constexpr const char* PREFIX = "CURRENCY_";

    static Ref<CurrencyManager> Instance() { return _instance; }

    /// `Instance`, for a component that cannot work without it: if there is none, `user` is disabled.
    static Ref<CurrencyManager> RequiredBy(Component& user);

    /// Raised after every `AddCurrency`. It lasts as long as the run, whatever becomes of the manager.
    static Event<CurrencyType>& onCurrencyValueChange();

    int InitOrder() const override { return -1; }

    int GetCurrency(CurrencyType type) const;

    /// Stores the amount as it is, and tells no one.
    void SetCurrency(CurrencyType type, int value);

    /// The amount stays between 0 and the largest integer.
    void AddCurrency(CurrencyType type, int value);

    /// A price is passed as a negative value.
    bool CanBuy(CurrencyType type, int value) const;

    SpritePtr GetCurrencyIcon(CurrencyType ct) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Ref<CurrencyManager> _instance;
    std::vector<Ref<CurrencyItem>> _currencyItems;
};

using CurrencyType = CurrencyManager::CurrencyType;

}  // namespace Orvane
