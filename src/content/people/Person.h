#pragma once

#include "game/core/SkinScriptable.h"
#include "game/people/People.h"

namespace Content {

struct PersonOptions {
    bool walkOnStart = true;
    bool isSpecial = false;

    /// The far end of the roam, in the person's own space; at zero the person searches for one.
    Engine::Vec3 roamOffset = Engine::Origin;
};

/// Makes `root` a passer-by, about 2.5 tall, who faces +z with its feet at the origin.
Orvane::People& BuildPerson(Engine::SceneObject& root, Orvane::SkinPtr look,
                            const PersonOptions& options = {});

}  // namespace Content
