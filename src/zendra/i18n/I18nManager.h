#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "zendra/core/BaseManager.h"

namespace Orvane::Zendra {

class I18nElement;
class I18nResourcesManager;

/// Translates texts into the stored language, which the first run takes from the device.
class I18nManager final : public BaseManager {
public:
    Ref<I18nResourcesManager> i18NResourcesManager;

    /// Raised after every change of language, once the elements show it.
    Event<> onChange;

    /// The key itself when its translation is missing or empty. `debugObject` is named in the log then.
    std::string GetString(const std::string& key, const Ref<SceneObject>& debugObject = {}) const;

    void SetLanguage(const std::string& lang);

    /// The stored language if it has a table, else "EN".
    std::string GetLanguage() const;

    /// A flag, or null.
    SpritePtr GetLangSprite(const std::string& lang) const;
    SpritePtr GetCurrentSprite() const { return GetLangSprite(GetLanguage()); }

    void AddElement(I18nElement& element);
    void DelElement(I18nElement& element);

    int InitOrder() const override { return SdkOrder::Language; }

private:
    void OnCreate() override;

    std::vector<Ref<I18nElement>> _elements;
};

}  // namespace Orvane::Zendra
