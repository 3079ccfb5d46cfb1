#pragma once

#include <memory>
#include <vector>

#include "game/people/Gender.h"
#include "game/people/PeopleID.h"

namespace Orvane {

/// The look of one person: which model, and which entries of its lists. -1 means none.
struct SkinScriptable {
    PeopleID peopleID = PeopleID::Default;
    Gender gender = Gender::Boy;
    int face = -1;
    int body = -1;
    int hair = -1;
    std::vector<int> props;
};

using SkinPtr = std::shared_ptr<const SkinScriptable>;

}  // namespace Orvane
