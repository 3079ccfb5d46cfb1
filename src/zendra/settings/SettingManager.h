#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "services/AdMediation.h"
#include "zendra/core/BaseManager.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Orvane::Zendra {

class LangSelector;

/// The settings panel: the player's switches, the language, privacy and the version line.
/// It sits on the panel's canvas.
class SettingManager final : public BaseManager {
public:
    static constexpr Color COLOR_ON{1, 1, 1, 1};
    static constexpr Color COLOR_OFF{0.7f, 0.7f, 0.7f, 1};

    Ref<Services::AdMediation> mediation;

    Ref<SceneObject> content;
    Ref<Button> bClose;
    Ref<Button> bCloseBlackBG;
    Ref<Button> bDataPrivacy;

    /// The row of the three toggles and the language button.
    Ref<SceneObject> panelBts;
    Ref<Button> bSoundEffect;
    Ref<Button> bSoundMusic;
    Ref<Button> bVibration;
    Ref<Button> bLang;

    /// The language list. Its first selector serves English; `pfLangSelector` builds its like for the rest.
    Ref<SceneObject> langsContent;
    std::vector<Ref<LangSelector>> langSelectors;
    Template pfLangSelector;

    /// A double tap opens the mediation's debugger.
    Ref<Text> tVersion;
    Ref<Button> bVersion;

    void Show();

    int InitOrder() const override { return SdkOrder::Late; }

private:
    void OnCreate() override;
    void OnStart() override;

    void FitScreen();
    void OnVersionClick();
    void BuildLanguageList();
    void WireButtons();
    void RefreshToggles();
    void RefreshFlag();

    double _versionLastClick = 0;
};

}  // namespace Orvane::Zendra
