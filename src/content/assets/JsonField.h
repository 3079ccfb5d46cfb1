#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/Resources.h"

namespace Content {

/// A value in a JSON asset that knows where it stands: whatever is not as asked for throws an
/// `Engine::AssetError` naming the file and the field.
class JsonField {
public:
    /// The whole of a file.
    explicit JsonField(const Engine::TextAsset& source);

    /// The resource at `path`, which must exist.
    static JsonField Load(const std::string& path);

    /// A member that must be there.
    JsonField operator[](std::string_view name) const;
    std::optional<JsonField> Find(std::string_view name) const;
    std::vector<std::string> MemberNames() const;

    /// Refuses any other member, so that a misspelling is not passed over.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    std::vector<JsonField> Items() const;

    /// The items of a member that may be left out.
    std::vector<JsonField> ItemsOf(std::string_view name) const;

    bool IsNull() const;
    bool IsBool() const;

    bool Bool() const;
    int Int() const;
    double Number() const;
    float Float() const;
    std::string Text() const;

    /// The position of this text among `names`.
    int IndexIn(std::span<const std::string_view> names) const;

    template <class Enum>
    Enum Named(std::span<const std::string_view> names) const {
        return static_cast<Enum>(IndexIn(names));
    }

    void Expect(bool holds, std::string_view problem) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    JsonField Below(const nlohmann::json& value, std::string path) const;
    std::string PathOf(std::string_view member) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::json* _value = nullptr;
    std::string _path;
};

}  // namespace Content
