/*
 * Drives the settings panel, the haptics, the language list and the privacy dialogs by tapping
 * their buttons or calling the hub's managers, then checks saved preferences, button colours,
 * journal entries and opened addresses. OpenPanel starts the hub, loads the ads, shows the panel
 * and waits for it to settle, so what must be in place at start is set before it. Opened addresses
 * collect in one list, and felt haptics are read back from the journal in the order they were
 * played.
 */
#include "engine/platform/AppInfo.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "support/SdkTest.h"
#include "zendra/i18n/I18nManager.h"
#include "zendra/i18n/I18nResourcesManager.h"
#include "zendra/settings/GdprManager.h"
#include "zendra/settings/LangSelector.h"
#include "zendra/settings/SettingManager.h"
#include "zendra/settings/VibrationManager.h"

namespace Orvane::Zendra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace ButtonName = Services::House::ButtonName;

constexpr float PopInSeconds = 0.5f;

class SettingsTest : public Testing::SdkTest {
protected:
    std::vector<std::string> opened;

    SettingsTest() {
        OnOpenUrl().Add([this](const std::string& url) { opened.push_back(url); });
    }

    static SettingManager& Settings() { return *Hub().settingManager; }
    std::vector<std::string> Felt() const { return journal->Values("haptics", "Play", "preset"); }

    void OpenPanel() {
        StartAndLoadAds();
        Settings().Show();
        RunFor(PopInSeconds);
    }

    void TapAndSettle(std::string_view buttonName) {
        Tap(buttonName);
        RunFor(PopInSeconds);
    }
};

TEST_F(SettingsTest, HapticsAreGuardedByPresetAndKey) {
    Start();
    VibrationManager& vibration = *Hub().vibrationManager;
    vibration.SoftImpact();
    Step();
    // One step after the first, the same preset and key is still guarded and plays nothing; the
    // call with its own key right after it does play.
    vibration.SoftImpact();
    vibration.SoftImpact(0.03f, "other");
    // The values sit at the edges of the bands: 0.33 is still light, 0.66 still medium, and 0.67
    // already heavy.
    for (const float impact : {0.33f, 0.66f, 0.67f}) vibration.SmartImpact(impact);
    Step();
    // Two steps after the first impact the guard has run out, which gives the last entry of the
    // list.
    vibration.SoftImpact();
    EXPECT_THAT(Felt(), ElementsAre("SoftImpact", "SoftImpact", "LightImpact", "MediumImpact", "HeavyImpact",
                                    "SoftImpact"));
}

TEST_F(SettingsTest, TheHapticsToggleIsSavedAndFeltOnlyWhenSwitchedOn) {
    OpenPanel();
    Tap(*Settings().bVibration);
    // The default of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("VIBRATION1", -1), 0);
    EXPECT_EQ(Settings().bVibration->image->color, SettingManager::COLOR_OFF);
    EXPECT_EQ(Settings().bSoundEffect->image->color, SettingManager::COLOR_ON);
    EXPECT_THAT(Felt(), IsEmpty());
    Tap(*Settings().bVibration);
    EXPECT_THAT(Felt(), ElementsAre("LightImpact"));
}

TEST_F(SettingsTest, WithNothingToChooseTheRowIsHidden) {
    config.SoundEffect = config.Vibration = false;
    Create();
    auto& tables = Hub().i18nManager->i18NResourcesManager->i18ns;
    // The tables are cut down after Create but before the first Step, so EN is the only language
    // left when the row is checked.
    std::erase_if(tables, [](const auto& table) { return table.first != "EN"; });
    Step();
    EXPECT_FALSE(Settings().panelBts->IsActive());
    // A direct call is silenced too when the configuration has vibration off, not just the button
    // hidden.
    Hub().vibrationManager->HeavyImpact();
    EXPECT_THAT(Felt(), IsEmpty());
}

TEST_F(SettingsTest, ChoosingAFlagChangesTheLanguageAndClosesTheList) {
    OpenPanel();
    Tap(*Settings().bLang);
    const auto selectors = Settings().langsContent->FindAllInChildren<LangSelector>();
    // An assertion, because front and back below need a list that is not empty.
    ASSERT_EQ(selectors.size(), 5u);
    EXPECT_EQ(selectors.front()->Lang(), "EN");

    Tap(*selectors.back()->bLang);
    EXPECT_EQ(Hub().i18nManager->GetLanguage(), "RU");
    EXPECT_EQ(Settings().bLang->image->sprite, Hub().i18nManager->GetLangSprite("RU"));
    EXPECT_FALSE(Settings().langsContent->IsActive());
}

TEST_F(SettingsTest, ATapOutsideClosesItButOneOnTheCardDoesNot) {
    OpenPanel();
    // 215 pixels left of the centre is still on the card, while the next tap, 20 pixels from the
    // screen's edge, is beside it.
    Tap(world.screenSize / 2.0f + Vec2(-215, 0));
    EXPECT_TRUE(Settings().content->IsActive());
    Tap(Vec2(20, 1100));
    EXPECT_FALSE(Settings().content->IsActive());

    // The screen turns to landscape while the panel is closed, and the scaler's match is checked
    // once it is shown again.
    world.screenSize = {1280, 720};
    Settings().Show();
    RunFor(PopInSeconds);
    EXPECT_EQ(Settings().Object().Get<CanvasScaler>().matchWidthOrHeight, 0.69f);
    Tap(*Settings().bClose);
    EXPECT_FALSE(Settings().content->IsActive());
}

TEST_F(SettingsTest, TheVersionLineShowsTheSampleAndOpensTheDebuggerOnADoubleTap) {
    AppInfo::Current().version = "1.2.3";
    Prefs::SetString("OV_PLAYER_SAMPLE1", "1-b");
    OpenPanel();
    EXPECT_EQ(Settings().tVersion->text, "v1.2.3  sdk2.3.0 (1-b)");

    Tap(*Settings().bVersion);
    // A gap of 0.4 seconds is too long for a double tap, so the second tap only begins a new pair.
    // The third, 0.2 seconds later, completes it and opens the debugger.
    RunFor(0.4f);
    Tap(*Settings().bVersion);
    EXPECT_EQ(FindButton(ButtonName::CloseDebugger), nullptr);
    RunFor(0.2f);
    Tap(*Settings().bVersion);
    Tap(ButtonName::CloseDebugger);
    EXPECT_EQ(FindButton(ButtonName::CloseDebugger), nullptr);
}

TEST_F(SettingsTest, PrivacyIsADialogWhereTheGdprAppliesAndAPageElsewhere) {
    configuration.DATA_PRIVACY_URL = "https://example.org/privacy";
    OpenPanel();
    Tap(*Settings().bDataPrivacy);
    Tap(ButtonName::Refuse);
    EXPECT_THAT(journal->Values("mediation", "ConsentAnswered", "consent"), ElementsAre("false"));
    EXPECT_THAT(opened, IsEmpty());

    // The region is changed while the panel is open, so the next tap must go by the current value.
    // An unknown region gets the page, not the dialog.
    Local().context.settings.consentRegion = Services::ConsentGeography::Unknown;
    Tap(*Settings().bDataPrivacy);
    EXPECT_EQ(FindButton(ButtonName::Refuse), nullptr);
    EXPECT_THAT(opened, ElementsAre("https://example.org/privacy"));
}

TEST_F(SettingsTest, WithoutAnAddressNoPageIsOpened) {
    configuration.services.consentRegion = Services::ConsentGeography::Other;
    OpenPanel();
    Tap(*Settings().bDataPrivacy);
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(SettingsTest, TheConsentPanelSavesTheChoicesOrAcceptsAll) {
    configuration.DATA_PRIVACY_URL = "https://example.org/privacy";
    // Advertising is already refused before the start, so the first visit has to leave both
    // choices at 0.
    Prefs::SetInt("GDPR_ADS1", 0);
    Start();
    int answers = 0;
    Hub().gdprManager->Show([&answers] { ++answers; });
    RunFor(PopInSeconds);
    for (const char* button : {"Options", "Statistics", "Partners", "Advertising", "Back", "Save"}) {
        // Each press waits half a second, so that the next button is looked for only after the
        // panel has settled.
        TapAndSettle(button);
    }
    EXPECT_THAT(opened, ElementsAre("https://example.org/privacy#advertising"));
    EXPECT_EQ(Prefs::GetInt("GDPR_ADS1", -1) + Prefs::GetInt("GDPR_ANALYTICS1", -1), 0);

    Hub().gdprManager->Show([&answers] { ++answers; });
    RunFor(PopInSeconds);
    Tap("Accept");
    EXPECT_EQ(Prefs::GetInt("GDPR_ADS1") + Prefs::GetInt("GDPR_ANALYTICS1"), 2);
    // Each Show calls its callback once, whether the visit ends with Save or with Accept.
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(FindButton("Accept"), nullptr);
}

}  // namespace
}  // namespace Orvane::Zendra
