/*
 * Turns the looks file into one SkinScriptable per person, replacing part names with indices into
 * the wardrobe of that person's gender. LoadLooks caches the result of ReadLooks, which checks the
 * names in the file and then reads each person through ReadLook and IndexOf. Reordering a wardrobe
 * is harmless to the file, since the indices are worked out anew in each run.
 */
#include "content/people/Looks.h"

#include <algorithm>

#include "content/people/parts/Wardrobe.h"
#include "engine/core/AssetCache.h"

namespace Content {
namespace {

using namespace Figures;
using namespace Orvane;

constexpr std::array<std::string_view, 2> GenderNames{"Boy", "Girl"};

int IndexOf(const JsonField& name, const Parts& parts) {
    const auto found = std::ranges::find(parts, name.Text(), &Part::name);
    // Fail has to leave by throwing; otherwise the index returned would be one past the last part.
    if (found == parts.end()) name.Fail("this model has no part \"" + name.Text() + "\"");
    return static_cast<int>(found - parts.begin());
}

SkinScriptable ReadLook(PeopleID id, const JsonField& look) {
    look.AllowOnly({"gender", "face", "body", "hair", "props"});
    // Gender comes first because it decides which wardrobe the other names are looked up in.
    SkinScriptable skin{id, look["gender"].Named<Gender>(GenderNames)};
    const Wardrobe& wardrobe = WardrobeOf(skin.gender);
    skin.face = IndexOf(look["face"], wardrobe.faces);
    skin.body = IndexOf(look["body"], wardrobe.bodies);
    // A null hair keeps the default index of SkinScriptable.
    if (!look["hair"].IsNull()) skin.hair = IndexOf(look["hair"], wardrobe.hair);
    for (const JsonField& prop : look["props"].Items()) skin.props.push_back(IndexOf(prop, wardrobe.props));
    return skin;
}

}  // namespace

const Looks& LoadLooks() {
    return *Engine::Cached<const Looks>("Looks", [] { return ReadLooks(JsonField::Load("looks")); });
}

Looks ReadLooks(const JsonField& file) {
    // Skips the first name, `Default`, just as the loop below starts at 1. A look for `Default` is
    // therefore refused like that of a stranger.
    const auto everybody = std::span(PeopleIDNames).subspan(1);
    for (const std::string& name : file.MemberNames()) {
        file[name].Expect(std::ranges::count(everybody, name) > 0, "is nobody's name");
    }

    Looks looks;
    for (int index = 1; index < PeopleIDCount; ++index) {
        const auto id = static_cast<PeopleID>(index);
        looks.emplace(id, std::make_shared<SkinScriptable>(ReadLook(id, file[ToString(id)])));
    }
    return looks;
}

}  // namespace Content
