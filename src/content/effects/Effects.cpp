/*
 * Joins the effect groups into one flat list, and makes an impact template for each feeling by
 * binding it to the shared burst builder.
 */
#include "content/effects/Effects.h"

#include <fmt/core.h>

#include "content/effects/EffectGroups.h"

namespace Content {

using Engine::SceneObject;
using Engine::Template;

std::vector<Template> NamedEffects() {
    std::vector<Template> effects;
    for (const auto& group : {Fx::HeadEffects(), Fx::Sickness(), Fx::Costumes(), Fx::Signs(),
                              Fx::HeldThings(), Fx::PairEffects(), Fx::Bursts()}) {
        effects.insert(effects.end(), group.begin(), group.end());
    }
    return effects;
}

std::vector<Template> ImpactEffects() {
    std::vector<Template> effects;
    for (int index = 0; index < Orvane::ArrowTypeCount; ++index) {
        // The cast needs the feelings to be numbered from 0 without gaps; the lambda keeps its own
        // copy, as it outlives this turn of the loop.
        const auto feeling = static_cast<Orvane::ArrowType>(index);
        effects.push_back({fmt::format("Impact{}", ToString(feeling)),
                           [feeling](SceneObject& root) { Fx::BuildImpact(root, feeling); }});
    }
    return effects;
}

}  // namespace Content
