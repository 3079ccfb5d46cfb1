/*
 * Reads and writes saved values in the platform's preferences, passing each key through `GetKey`
 * first. Booleans are kept as integers and objects as JSON text, so they go through the integer
 * and string methods. Nothing is held here between calls.
 */
#include "zendra/core/ADataManager.h"

#include "engine/platform/Prefs.h"
#include "zendra/core/JsonObjects.h"
#include "zendra/core/PooledRevenues.h"

namespace Orvane {

// Raising `_version` changes every stored key, so values saved before it are no longer found and
// the defaults apply.
std::string ADataManager::GetKey(std::string_view key) {
    return fmt::format("{}{}{}", _prefix, key, _version);
}

bool ADataManager::HasKey(std::string_view key) {
    return Prefs::HasKey(GetKey(key));
}

void ADataManager::DeleteKey(std::string_view key) {
    Prefs::DeleteKey(GetKey(key));
}

int ADataManager::GetInt(std::string_view key, int defaultValue) {
    return Prefs::GetInt(GetKey(key), defaultValue);
}

void ADataManager::SetInt(std::string_view key, int value) {
    Prefs::SetInt(GetKey(key), value);
}

float ADataManager::GetFloat(std::string_view key, float defaultValue) {
    return Prefs::GetFloat(GetKey(key), defaultValue);
}

void ADataManager::SetFloat(std::string_view key, float value) {
    Prefs::SetFloat(GetKey(key), value);
}

std::string ADataManager::GetString(std::string_view key, std::string_view value) {
    return Prefs::GetString(GetKey(key), value);
}

void ADataManager::SetString(std::string_view key, std::string_view value) {
    Prefs::SetString(GetKey(key), value);
}

bool ADataManager::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void ADataManager::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void ADataManager::DeleteAll(bool forceDeletion) {
    if (forceDeletion) Prefs::DeleteAll();
}

void ADataManager::ForceSave() {
    Prefs::Save();
}

// Compiled here so that callers using `PooledRevenues` link without including the slow JSON
// header.
template Zendra::PooledRevenues ADataManager::GetObject(std::string_view, std::string_view);
template void ADataManager::SetObject(std::string_view, const Zendra::PooledRevenues&);

}  // namespace Orvane
