/*
 * Drives the settings panel: it shows the controls that the configuration allows, builds the
 * language list and links the buttons to saved settings and other managers. OnCreate sets the
 * basic visibility, then OnStart adds the languages, decides on the button row and wires the
 * clicks. After each toggle the button colours are read again from the saved values.
 */
#include "zendra/settings/SettingManager.h"

#include <fmt/core.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/AppInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "zendra/ads/AdsManager.h"
#include "zendra/analytics/ABTestingManager.h"
#include "zendra/core/OVConfig.h"
#include "zendra/core/OVDataManager.h"
#include "zendra/core/OVManager.h"
#include "zendra/i18n/I18nManager.h"
#include "zendra/i18n/I18nResourcesManager.h"
#include "zendra/i18n/LanguageCodes.h"
#include "zendra/settings/LangSelector.h"
#include "zendra/settings/VibrationManager.h"
#include "zendra/sound/SoundManager.h"

namespace Orvane::Zendra {
namespace {

constexpr float LandscapeMatch = 0.69f;
constexpr float DoubleTapSeconds = 0.3f;

// With version 1.2, SDK 3 and sample "B" this gives "v1.2  sdk3 (B)"; without a sample the
// brackets are left out.
std::string VersionLine(const std::string& sample) {
    const std::string versions = fmt::format("v{}  sdk{}", AppInfo::Current().version, OVConfig::VERSION);
    return sample.empty() ? versions : fmt::format("{} ({})", versions, sample);
}

void ShowState(const Button& toggle, bool on) {
    toggle.image->color = on ? SettingManager::COLOR_ON : SettingManager::COLOR_OFF;
}

bool IsShown(const Ref<Button>& button) {
    return button->Object().IsActive();
}

}  // namespace

void SettingManager::Show() {
    FitScreen();  // The window may have changed shape since the creation.
    content->SetActive(true);
    // Closes a language list left open when the panel was last used.
    langsContent->SetActive(false);
}

void SettingManager::FitScreen() {
    const Vec2 screen = Screen::Size();
    // A 1920 by 1080 screen takes the landscape value; a square one counts as portrait and takes
    // 0.
    Object().Get<CanvasScaler>().matchWidthOrHeight = screen.x > screen.y ? LandscapeMatch : 0;
}

void SettingManager::OnCreate() {
    FitScreen();
    OVMANAGER->settingManager = this;

    bSoundEffect->Object().SetActive(Config().SoundEffect);
    bSoundMusic->Object().SetActive(Config().SoundMusic);
    bVibration->Object().SetActive(Config().Vibration);
    // Stays hidden until BuildLanguageList finds at least two tables.
    bLang->Object().SetActive(false);

    tVersion->text = VersionLine(OVMANAGER->abTestingManager->GetPlayerSample());
    bVersion->onClick.Add(*this, [this] { OnVersionClick(); });
}

void SettingManager::OnStart() {
    // Has to run before the row's visibility is worked out, since it may show the language button.
    BuildLanguageList();
    panelBts->SetActive(IsShown(bSoundEffect) || IsShown(bSoundMusic) || IsShown(bVibration) ||
                        IsShown(bLang));
    WireButtons();
    RefreshToggles();
}

void SettingManager::OnVersionClick() {
    // Taps at 10.0 and 10.2 are 0.2 seconds apart and open the debugger. Each tap becomes the new
    // reference, so another at 10.4 opens it again.
    if (Time::Now() - _versionLastClick < DoubleTapSeconds) mediation->ShowDebugger();
    _versionLastClick = Time::Now();
}

void SettingManager::BuildLanguageList() {
    const auto& tables = OVMANAGER->i18nManager->i18NResourcesManager->i18ns;
    // With fewer than two tables there is nothing to choose, so the button keeps hidden and gets
    // no handler.
    if (tables.size() < 2) return;

    bLang->Object().SetActive(true);
    RefreshFlag();
    for (const auto& [code, table] : tables) {
        // With tables DE, EN and FR, EN reuses the selector already in the list, while DE and FR
        // each get a new one under langsContent. At least one selector must be set, or at throws.
        LangSelector& selector = code == DefaultLanguage
                                     ? *langSelectors.at(0)
                                     : Instantiate(pfLangSelector, langsContent.Get()).Get<LangSelector>();
        // The selector calls this after SetLanguage, so RefreshFlag already sees the new language.
        selector.Init(code, [this] {
            RefreshFlag();
            langsContent->SetActive(false);
        });
    }
    bLang->onClick.Add(*this, [this] { langsContent->SetActive(true); });
}

void SettingManager::WireButtons() {
    const auto close = [this] { content->SetActive(false); };
    bClose->onClick.Add(*this, close);
    bCloseBlackBG->onClick.Add(*this, close);
    bDataPrivacy->onClick.Add([] { OVMANAGER->adsManager->DisplayGDPR(); });

    bSoundEffect->onClick.Add(*this, [this] {
        Saved().ToggleSoundEffect();
        RefreshToggles();
    });
    bSoundMusic->onClick.Add(*this, [this] {
        Saved().ToggleSoundMusic();
        // Reads the saved switch, so it must follow the toggle.
        OVMANAGER->soundManager->CheckStartStopMusic();
        RefreshToggles();
    });
    bVibration->onClick.Add(*this, [this] {
        Saved().ToggleVibration();
        // The vibration manager checks the saved switch, so the player feels this only when
        // turning vibration on.
        OVMANAGER->vibrationManager->LightImpact();
        RefreshToggles();
    });
}

void SettingManager::RefreshToggles() {
    // Switches turned off in the configuration are hidden, so their colour is left alone.
    if (Config().SoundEffect) ShowState(*bSoundEffect, Saved().GetSoundEffect());
    if (Config().SoundMusic) ShowState(*bSoundMusic, Saved().GetSoundMusic());
    if (Config().Vibration) ShowState(*bVibration, Saved().GetVibration());
}

void SettingManager::RefreshFlag() {
    bLang->image->sprite = OVMANAGER->i18nManager->GetCurrentSprite();
}

}  // namespace Orvane::Zendra
