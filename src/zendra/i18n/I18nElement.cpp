/*
 * Ties one text component to the translation manager: it remembers the original text as the key,
 * shows the translation, and registers so that a change of language calls UpdateText again.
 */
#include "zendra/i18n/I18nElement.h"

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "zendra/core/OVManager.h"
#include "zendra/i18n/I18nManager.h"

namespace Orvane::Zendra {

void I18nElement::OnCreate() {
    _text = Object().Find<Text>();
    usingTMPro = !_text;
    if (usingTMPro) _textTMPro = Object().Find<RichText>();
    // Returning here leaves the element unregistered, so the manager never calls UpdateText on it
    // without a component.
    if (!_text && !_textTMPro) {
        Log::Error("Text component not found for translation");
        return;
    }
    // The key must be read before UpdateText overwrites the text.
    _key = Shown();
    UpdateText();
    OVMANAGER->i18nManager->AddElement(*this);
}

void I18nElement::OnDestroyNotQuitting() {
    if (OVMANAGER && OVMANAGER->i18nManager) OVMANAGER->i18nManager->DelElement(*this);
}

void I18nElement::UpdateText() {
    Shown() = OVMANAGER->i18nManager->GetString(_key, Object());
}

std::string& I18nElement::Shown() const {
    return usingTMPro ? _textTMPro->text : _text->text;
}

}  // namespace Orvane::Zendra
