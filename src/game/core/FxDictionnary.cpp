/*
 * Indexes the effect templates by name when the first registry is created, then answers static
 * calls through that instance, which must therefore exist before a lookup. Impacts skip the names
 * and are found by the feeling's number.
 */
#include "game/core/FxDictionnary.h"

#include <stdexcept>

namespace Orvane {

void FxDictionnary::OnCreate() {
    OVBehaviour::OnCreate();
    if (instance) {
        Destroy();
        return;
    }
    instance = this;
    for (const Template& effect : _fxArray) {
        // A repeated name leaves the first entry in place and reports false, so the clash stops
        // the setup.
        if (!_fxs.emplace(effect.name, effect).second) {
            throw std::invalid_argument("two effects are named " + effect.name);
        }
    }
}

SceneObject& FxDictionnary::Instantiate(std::string_view name, Vec3 position, Quat rotation,
                                        SceneObject* parent) {
    return Engine::Instantiate(Get(name), position, rotation, parent);
}

const Template& FxDictionnary::Get(std::string_view name) {
    const auto found = instance->_fxs.find(name);
    if (found == instance->_fxs.end()) throw std::out_of_range("no effect is named " + std::string(name));
    return found->second;
}

const Template& FxDictionnary::GetFxArrow(ArrowType arrowType) {
    return instance->_fxArrows.at(static_cast<std::size_t>(arrowType));
}

}  // namespace Orvane
