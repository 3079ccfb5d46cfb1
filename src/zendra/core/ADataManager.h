#pragma once

#include <string>
#include <string_view>

#include "zendra/core/EngineNames.h"

namespace Orvane {

/// The saved values. Every key is stored with the store's version behind it.
class ADataManager {
public:
    ADataManager() = delete;

    /// The key as it is stored.
    static std::string GetKey(std::string_view key);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);

    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);

    static std::string GetString(std::string_view key, std::string_view value = "");
    static void SetString(std::string_view key, std::string_view value);

    /// True exactly when 1 is stored.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    /// Stored as JSON; `value` is the default's JSON text, also used when the stored one cannot be read.
    /// Ready for `PooledRevenues`; any other type needs "zendra/core/JsonObjects.h".
    template <class T>
    static T GetObject(std::string_view key, std::string_view value = "{}");
    template <class T>
    static void SetObject(std::string_view key, const T& value);

    /// Does nothing unless forced.
    static void DeleteAll(bool forceDeletion = false);
    static void ForceSave();

private:
    static constexpr std::string_view _prefix = "";
    static constexpr int _version = 1;
};

}  // namespace Orvane
