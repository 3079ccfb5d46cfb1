/*
 * Reads and writes each amount in the data store under a key made from the currency's name.
 * AddCurrency is the path that limits the amount, stores it and then raises the event, so
 * listeners read the new value back from the store. The first manager created becomes the shared
 * instance.
 */
#include "game/currency/CurrencyManager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/PerRun.h"
#include "game/currency/CurrencyItem.h"
#include "game/utils/SaturatingAdd.h"
#include "zendra/core/ADataManager.h"

namespace Orvane {
namespace {

std::string NameOf(CurrencyType type) {
    // The names stand in the enumerators' order, which is what the cast relies on. They also make
    // the stored keys, Gold giving CURRENCY_GOLD, so renaming one would lose sight of the amounts
    // already saved.
    constexpr std::array Names{"None", "Gold", "Gem"};
    return Names.at(static_cast<std::size_t>(type));
}

std::string KeyOf(CurrencyType type) {
    std::string name = NameOf(type);
    for (char& letter : name) letter = static_cast<char>(std::toupper(letter));
    return CurrencyManager::PREFIX + name;
}

}  // namespace

Ref<CurrencyManager> CurrencyManager::RequiredBy(Component& user) {
    if (!_instance) {
        Log::Error("There is no Currency manager in this scene");
        user.SetEnabled(false);
    }
    return _instance;
}

Event<CurrencyType>& CurrencyManager::onCurrencyValueChange() {
    return PerRun<Event<CurrencyType>>();
}

void CurrencyManager::OnCreate() {
    OVBehaviour::OnCreate();
    if (_instance) {
        Log::Warning("A singleton can only be instantiated once!");
        Object().Destroy();
    } else {
        _instance = this;
    }
    const std::vector<CurrencyItem*> items = Object().FindAll<CurrencyItem>();
    _currencyItems.assign(items.begin(), items.end());
}

void CurrencyManager::OnStart() {
    // Adding 0 leaves a valid amount alone but still raises the event, which is how the displays
    // get their first value.
    for (const Ref<CurrencyItem>& item : _currencyItems) AddCurrency(item->currencyType, 0);
}

void CurrencyManager::OnDestroy() {
    OVBehaviour::OnDestroy();
    // A duplicate is destroyed too, and it must not clear the instance that belongs to the first
    // manager.
    if (_instance == this) _instance = nullptr;
}

int CurrencyManager::GetCurrency(CurrencyType type) const {
    return ADataManager::GetInt(KeyOf(type));
}

void CurrencyManager::SetCurrency(CurrencyType type, int value) {
    ADataManager::SetInt(KeyOf(type), value);
}

void CurrencyManager::AddCurrency(CurrencyType type, int value) {
    // Holding 30 and adding -50 stores 0. The sum saturates because a wrapped one would turn
    // negative and be stored as 0.
    SetCurrency(type, std::max(0, SaturatingAdd(GetCurrency(type), value)));
    onCurrencyValueChange().Raise(type);
}

bool CurrencyManager::CanBuy(CurrencyType type, int value) const {
    // Holding 30, a value of -30 can be paid and -31 cannot.
    return SaturatingAdd(GetCurrency(type), value) >= 0;
}

SpritePtr CurrencyManager::GetCurrencyIcon(CurrencyType ct) const {
    for (const Ref<CurrencyItem>& item : _currencyItems) {
        if (item->currencyType == ct) return item->iconCurrency;
    }
    Log::Error("There isn't currency item : " + NameOf(ct) + " on the currency manager component");
    return nullptr;
}

}  // namespace Orvane
