#pragma once

#include <string>

#include "engine/core/Component.h"
#include "zendra/core/EngineNames.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Orvane::Zendra {

/// One button of the language list.
class LangSelector final : public Component {
public:
    Ref<Button> bLang;
    Ref<Image> icon;

    /// `onChoose` runs after a tap has changed the language.
    void Init(const std::string& lang, Action onChoose);

    /// Empty until `Init`.
    const std::string& Lang() const { return _lang; }

private:
    std::string _lang;
};

}  // namespace Orvane::Zendra
