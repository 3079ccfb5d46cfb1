/*
 * Reads JSON through light handles. Each `JsonField` holds a pointer to one value, the path that
 * led there and a share of the parsed document, which keeps the pointer valid after the first
 * field is gone. Steps downwards go through `Below`; the readers check the value's type with
 * `Expect` before converting it, and failures end in `Fail`, which adds file and path.
 */
#include "content/assets/JsonField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Content {

using Engine::AssetError;

// Shared as const, because a change to `root` could leave the fields' pointers dangling.
struct JsonField::Document {
    std::string file;
    nlohmann::json root;
};

JsonField::JsonField(const Engine::TextAsset& source) {
    try {
        _document = std::make_shared<Document>(Document{source.file, nlohmann::json::parse(source.text)});
    } catch (const nlohmann::json::exception& error) {
        throw AssetError(source.file, fmt::format("is not JSON: {}", error.what()));
    }
    // Points into the shared document, whose address stays the same however often the field is
    // copied or moved.
    _value = &_document->root;
}

JsonField JsonField::Load(const std::string& path) {
    const auto source = Engine::Resources::Load<Engine::TextAsset>(path);
    if (!source) throw AssetError(path + ".json", "is missing");
    return JsonField(*source);
}

JsonField JsonField::operator[](std::string_view name) const {
    const std::optional<JsonField> member = Find(name);
    if (!member) throw AssetError(_document->file, PathOf(name), "is missing");
    return *member;
}

// None means that the member is absent. A member set to null is found, and a value that is no
// object throws.
std::optional<JsonField> JsonField::Find(std::string_view name) const {
    Expect(_value->is_object(), "must be an object");
    const auto found = _value->find(name);
    if (found == _value->end()) return std::nullopt;
    return Below(*found, PathOf(name));
}

std::vector<std::string> JsonField::MemberNames() const {
    Expect(_value->is_object(), "must be an object");
    std::vector<std::string> names;
    for (const auto& member : _value->items()) names.push_back(member.key());
    return names;
}

// Steps into each member before checking it, so the error carries the member's own path: a stray
// "sped" in "waves[2]" is reported as "waves[2].sped".
void JsonField::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const std::string& name : MemberNames()) {
        (*this)[name].Expect(std::ranges::count(names, name) > 0, "is not a known member");
    }
}

std::vector<JsonField> JsonField::Items() const {
    Expect(_value->is_array(), "must be a list");
    std::vector<JsonField> items;
    // The size before the addition is the item's index, so the third item of "waves" gets the path
    // "waves[2]".
    for (const nlohmann::json& item : *_value)
        items.push_back(Below(item, fmt::format("{}[{}]", _path, items.size())));
    return items;
}

// Only an absent member counts as an empty list; null or any other type still throws.
std::vector<JsonField> JsonField::ItemsOf(std::string_view name) const {
    const std::optional<JsonField> member = Find(name);
    return member ? member->Items() : std::vector<JsonField>{};
}

bool JsonField::IsNull() const {
    return _value->is_null();
}

bool JsonField::IsBool() const {
    return _value->is_boolean();
}

bool JsonField::Bool() const {
    Expect(IsBool(), "must be true or false");
    return *_value;
}

// 2.0 is refused, since the parser stores it as a floating-point number. The range is checked as a
// double, before the conversion could wrap: 2147483648 is refused, and so is -2147483648, as its
// absolute value is also one above the limit.
int JsonField::Int() const {
    Expect(_value->is_number_integer(), "must be a whole number");
    Expect(std::abs(Number()) <= std::numeric_limits<int>::max(), "is out of range");
    return *_value;
}

double JsonField::Number() const {
    Expect(_value->is_number(), "must be a number");
    return *_value;
}

float JsonField::Float() const {
    // Checked first because converting a double beyond float's range is undefined; 1e39 is refused
    // here.
    Expect(std::abs(Number()) <= std::numeric_limits<float>::max(), "is out of range");
    return static_cast<float>(Number());
}

std::string JsonField::Text() const {
    Expect(_value->is_string(), "must be a text");
    return *_value;
}

// An exact, case-sensitive match. `Named` casts the position straight to an enum, so `names` must
// follow the enum's order, starting from 0.
int JsonField::IndexIn(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, Text());
    if (found == names.end())
        Fail(fmt::format("{} is not one of {}", _value->dump(), fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void JsonField::Expect(bool holds, std::string_view problem) const {
    if (!holds) Fail(problem);
}

void JsonField::Fail(std::string_view problem) const {
    // The root has no path, so its errors name the file alone.
    throw _path.empty() ? AssetError(_document->file, problem) : AssetError(_document->file, _path, problem);
}

// Copies this field to share its document, then redirects the copy. Only the address of `value` is
// kept, so it must lie inside that document.
JsonField JsonField::Below(const nlohmann::json& value, std::string path) const {
    JsonField field = *this;
    field._value = &value;
    field._path = std::move(path);
    return field;
}

std::string JsonField::PathOf(std::string_view member) const {
    return _path.empty() ? std::string(member) : fmt::format("{}.{}", _path, member);
}

}  // namespace Content
