/*
 * A typed front for the running world's `PrefsStore`, which holds each value as a 64-bit integer,
 * a double or a string. Setters widen to those types, and getters check that the value fits before
 * narrowing it again.
 */
#include "engine/platform/Prefs.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/World.h"
#include "engine/platform/PrefsStore.h"

namespace Engine::Prefs {
namespace {

PrefsStore& Store() {
    return World::Current().Use<PrefsStore>();
}

template <class T>
const T* Find(std::string_view key) {
    // `std::get_if` returns null both when given null, as for a missing key, and when the value
    // holds another type.
    return std::get_if<T>(Store().Find(key));
}

}  // namespace

bool Open(const std::string& folder) {
    return Store().Open(folder);
}

bool HasKey(std::string_view key) {
    return Store().Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    Store().Delete(key);
}

void DeleteAll() {
    Store().DeleteAll();
}

void Save() {
    Store().Save();
}

int GetInt(std::string_view key, int defaultValue) {
    const auto* value = Find<std::int64_t>(key);
    // A stored 2147483648 is one too large for a 32-bit `int` and gives the default instead of
    // wrapping round.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : defaultValue;
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, std::int64_t{value});
}

float GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Find<double>(key);
    // Converting a double beyond the range of `float` would be undefined, so 1e39 gives the
    // default. So do infinity and NaN, which fail the comparison too.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value)
                                                                          : defaultValue;
}

void SetFloat(std::string_view key, float value) {
    Store().Set(key, double{value});
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Find<std::string>(key);
    // Returns a copy, which later changes to the store do not affect.
    return value ? *value : std::string(defaultValue);
}

void SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

}  // namespace Engine::Prefs
