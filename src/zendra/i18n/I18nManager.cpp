/*
 * Holds the registered text elements and joins the saved language to the loaded tables. Texts are
 * looked up in the resources manager, and a change of language is saved first, then pushed to the
 * elements, then announced.
 */
#include "zendra/i18n/I18nManager.h"

#include "engine/platform/DeviceInfo.h"
#include "zendra/core/OVDataManager.h"
#include "zendra/core/OVManager.h"
#include "zendra/i18n/I18nElement.h"
#include "zendra/i18n/I18nResourcesManager.h"
#include "zendra/i18n/LanguageCodes.h"

namespace Orvane::Zendra {

void I18nManager::OnCreate() {
    OVMANAGER->i18nManager = this;
    if (!Saved().HasLanguage())
        SetLanguage(std::string(LanguageCodeFor(DeviceInfo::Current().systemLanguage)));
}

std::string I18nManager::GetString(const std::string& key, const Ref<SceneObject>& debugObject) const {
    // Uses the stored language as it is, without the fallback of GetLanguage; if it has no table,
    // the key comes back.
    std::string text = i18NResourcesManager->GetString(key, Saved().GetLanguage(), debugObject);
    if (text.empty()) return key;
    return text;
}

void I18nManager::SetLanguage(const std::string& lang) {
    Saved().SetLanguage(lang);
    // UpdateText reads the saved language through GetString, so the save above has to come first.
    for (const Ref<I18nElement>& element : _elements) element->UpdateText();
    onChange.Raise();
}

std::string I18nManager::GetLanguage() const {
    const std::string stored = Saved().GetLanguage();
    return i18NResourcesManager->GetStrings(stored) ? stored : std::string(DefaultLanguage);
}

SpritePtr I18nManager::GetLangSprite(const std::string& lang) const {
    return i18NResourcesManager->GetSprite(lang);
}

void I18nManager::AddElement(I18nElement& element) {
    _elements.emplace_back(element);
}

void I18nManager::DelElement(I18nElement& element) {
    std::erase(_elements, &element);
}

}  // namespace Orvane::Zendra
