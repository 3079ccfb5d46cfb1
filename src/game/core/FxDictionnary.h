#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "game/core/ArrowType.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// The scene's registry of visual effects.
class FxDictionnary : public OVBehaviour {
public:
    static inline Ref<FxDictionnary> instance;

    /// `fxArray` is registered by template name; `fxArrows` holds an impact for each `ArrowType`.
    FxDictionnary(std::vector<Template> fxArray, std::vector<Template> fxArrows)
        : _fxArray(std::move(fxArray)), _fxArrows(std::move(fxArrows)) {}

    int InitOrder() const override { return -2; }

    /// A copy at a world pose, which the caller owns. An unknown name throws, here and in `Get`.
    static SceneObject& Instantiate(std::string_view name, Vec3 position, Quat rotation,
                                    SceneObject* parent = nullptr);
    static const Template& Get(std::string_view name);
    static const Template& GetFxArrow(ArrowType arrowType);

protected:
    void OnCreate() override;

private:
    std::vector<Template> _fxArray;
    std::vector<Template> _fxArrows;
    std::map<std::string, Template, std::less<>> _fxs;
};

}  // namespace Orvane
