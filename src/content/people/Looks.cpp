#include "content/people/Looks.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "content/people/parts/Wardrobe.h"
#include "engine/core/AssetCache.h"

namespace Content {
namespace {

using namespace Engine;
using namespace Figures;
using namespace Orvane;
using Json = nlohmann::json;

constexpr std::string_view Fields[] = {"gender", "face", "body", "hair", "props"};

class LookReader {
public:
    LookReader(const std::string& file, const std::string& name, const Json& look)
        : _file(file), _name(name), _look(look) {}

    SkinScriptable Read() const {
        const auto id = std::find(PeopleIDNames.begin() + 1, PeopleIDNames.end(), _name);
        if (id == PeopleIDNames.end()) throw AssetError(_file, _name, "is nobody's name");
        if (!_look.is_object()) throw AssetError(_file, _name, "must be an object");
        for (const auto& [field, value] : _look.items()) {
            if (std::ranges::count(Fields, field) == 0) Fail(field, "is not a field of a look");
        }

        SkinScriptable skin{static_cast<PeopleID>(id - PeopleIDNames.begin()), ReadGender()};
        const Wardrobe& wardrobe = WardrobeOf(skin.gender);
        skin.face = IndexOf("face", Field("face"), wardrobe.faces);
        skin.body = IndexOf("body", Field("body"), wardrobe.bodies);
        if (!Field("hair").is_null()) skin.hair = IndexOf("hair", Field("hair"), wardrobe.hair);
        if (!Field("props").is_array()) Fail("props", "must be a list");
        for (const Json& prop : Field("props")) skin.props.push_back(IndexOf("props", prop, wardrobe.props));
        return skin;
    }

private:
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
        throw AssetError(_file, fmt::format("{}.{}", _name, field), problem);
    }

    const Json& Field(const char* field) const {
        if (!_look.contains(field)) Fail(field, "is missing");
        return _look[field];
    }

    Gender ReadGender() const {
        const Json& gender = Field("gender");
        if (gender != "Boy" && gender != "Girl") Fail("gender", R"(must be "Boy" or "Girl")");
        return gender == "Boy" ? Gender::Boy : Gender::Girl;
    }

    int IndexOf(const char* field, const Json& name, const Parts& parts) const {
        if (!name.is_string()) Fail(field, "must name a part");
        const auto found = std::ranges::find(parts, name.get<std::string>(), &Part::name);
        if (found == parts.end()) Fail(field, "this model has no part " + name.dump());
        return static_cast<int>(found - parts.begin());
    }

    const std::string& _file;
    const std::string& _name;
    const Json& _look;
};

}  // namespace

const Looks& LoadLooks() {
    return *Cached<const Looks>("Looks", [] {
        const auto source = Resources::Load<TextAsset>("looks");
        if (!source) throw AssetError("looks.json", "is missing");
        return ParseLooks(*source);
    });
}

Looks ParseLooks(const TextAsset& source) {
    Json root;
    try {
        root = Json::parse(source.text);
    } catch (const Json::exception& error) {
        throw AssetError(source.file, error.what());
    }
    if (!root.is_object()) throw AssetError(source.file, "must hold an object");

    Looks looks;
    for (const auto& [name, look] : root.items()) {
        const auto skin = std::make_shared<SkinScriptable>(LookReader(source.file, name, look).Read());
        looks.emplace(skin->peopleID, skin);
    }
    for (int id = 1; id < PeopleIDCount; ++id) {
        if (!looks.contains(static_cast<PeopleID>(id)))
            throw AssetError(source.file, PeopleIDNames[id], "is missing");
    }
    return looks;
}

}  // namespace Content
