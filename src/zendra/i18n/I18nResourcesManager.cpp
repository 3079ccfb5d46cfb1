/*
 * Reads one JSON table of texts per language at creation and answers lookups from memory, while
 * sprites are loaded on request. A table that cannot be read is logged and left out, so its
 * language then counts as having none.
 */
#include "zendra/i18n/I18nResourcesManager.h"

#include <optional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "zendra/core/AResourcesManager.h"

namespace Orvane::Zendra {
namespace {

// The get call throws as well when a value is not a string, so one such value rejects the whole
// table.
std::optional<I18nResourcesManager::Table> ReadTable(const std::string& path, const TextAsset& asset) {
    try {
        return nlohmann::json::parse(asset.text).get<I18nResourcesManager::Table>();
    } catch (const nlohmann::json::exception&) {
        Log::Error(fmt::format("[OVManager.i18nManager] {} is not a JSON object of texts: skipped", path));
        return std::nullopt;
    }
}

}  // namespace

void I18nResourcesManager::OnCreate() {
    // Only codes found under "I18n" get a table; a base file alone does not add a language.
    for (const auto& [code, asset] : AResourcesManager::LoadDictionary<TextAsset>("I18n")) {
        std::optional<Table> table = ReadTable("I18n/" + code, *asset);
        if (!table) continue;
        const std::string basePath = "I18nBase/" + code;
        if (const auto base = AResourcesManager::Load<TextAsset>(basePath)) {
            // merge adds only the keys that the table lacks, so the language's own text wins over
            // the base. An unreadable base counts as empty.
            table->merge(ReadTable(basePath, *base).value_or(Table{}));
        }
        i18ns[code] = std::move(*table);
    }
}

const I18nResourcesManager::Table* I18nResourcesManager::GetStrings(const std::string& lang) const {
    const auto found = i18ns.find(lang);
    return found == i18ns.end() ? nullptr : &found->second;
}

std::string I18nResourcesManager::GetString(const std::string& key, const std::string& lang,
                                            const Ref<SceneObject>& debugObject) const {
    const Table* table = GetStrings(lang);
    // A missing or empty table returns the key without a log entry; only a gap in a filled table
    // is reported.
    if (!table || table->empty()) return key;
    if (const auto found = table->find(key); found != table->end()) return found->second;

    Log::Error(fmt::format("[OVManager.i18nManager] Couldn't find the {} translation for \"{}\"", lang, key));
    if (debugObject) Log::Info(fmt::format("[OVManager.i18nManager] Asked for by {}", debugObject->name));
    return key;
}

SpritePtr I18nResourcesManager::GetSprite(const std::string& lang) const {
    return AResourcesManager::Load<Sprite>("Sprites/I18n/" + lang);
}

}  // namespace Orvane::Zendra
