/*
 * Binds a button to one language: a tap sets it in the manager and then tells the owner.
 */
#include "zendra/settings/LangSelector.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "zendra/core/OVManager.h"
#include "zendra/i18n/I18nManager.h"

namespace Orvane::Zendra {

void LangSelector::Init(const std::string& lang, Action onChoose) {
    _lang = lang;
    icon->sprite = OVManager::instance->i18nManager->GetLangSprite(lang);
    // Without this, a second Init would leave the earlier tap handler in place.
    bLang->onClick.Clear();
    bLang->onClick.Add(*this, [this, onChoose = std::move(onChoose)] {
        OVManager::instance->i18nManager->SetLanguage(_lang);
        onChoose();
    });
}

}  // namespace Orvane::Zendra
