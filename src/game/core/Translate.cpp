/*
 * Finds the text at creation and swaps in the string stored under the key at start.
 */
#include "game/core/Translate.h"

#include "zendra/core/OVManager.h"
#include "zendra/i18n/I18nManager.h"

namespace Orvane {

void Translate::OnCreate() {
    OVBehaviour::OnCreate();
    _text = Object().Find<Text>();
}

void Translate::OnStart() {
    _text->text = Zendra::OVManager::instance->i18nManager->GetString(text);
}

}  // namespace Orvane
