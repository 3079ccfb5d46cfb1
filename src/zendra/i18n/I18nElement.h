#pragma once

#include <string>

#include "zendra/core/BaseManager.h"

namespace Engine {
class RichText;
class Text;
}  // namespace Engine

namespace Orvane::Zendra {

/// Keeps the text on its object translated. The key is what that text reads at creation.
class I18nElement final : public BaseManager {
public:
    void UpdateText();

private:
    void OnCreate() override;
    void OnDestroyNotQuitting() override;

    std::string& Shown() const;

    std::string _key;
    bool usingTMPro = false;
    Ref<Text> _text;
    Ref<RichText> _textTMPro;
};

}  // namespace Orvane::Zendra
