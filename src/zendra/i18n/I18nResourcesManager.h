#pragma once

#include <map>
#include <string>

#include "engine/render/Sprite.h"
#include "zendra/core/BaseManager.h"

namespace Orvane::Zendra {

/// The translation tables, loaded once from "I18n" and completed from "I18nBase".
class I18nResourcesManager final : public BaseManager {
public:
    using Table = std::map<std::string, std::string>;

    /// By language code.
    std::map<std::string, Table> i18ns;

    /// Null for a language without a table.
    const Table* GetStrings(const std::string& lang) const;

    /// The key itself when there is no translation; that is an error if the language has any.
    std::string GetString(const std::string& key, const std::string& lang,
                          const Ref<SceneObject>& debugObject) const;

    /// The language's flag, or null.
    SpritePtr GetSprite(const std::string& lang) const;

    int InitOrder() const override { return SdkOrder::Early; }

private:
    void OnCreate() override;
};

}  // namespace Orvane::Zendra
