#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "zendra/core/OVManager.h"
#include "zendra/settings/LangSelector.h"
#include "zendra/settings/SettingManager.h"

namespace {

using namespace Orvane;
using SettingsPanel = Testing::GameTest;

// A language that ships without a name of its own would be listed under its bare code.
TEST_F(SettingsPanel, ListsEveryLanguageUnderItsOwnName) {
    StartAt(1);
    Zendra::SettingManager& settings = *OVBehaviour::OVMANAGER->settingManager;
    settings.content->SetActive(true);
    settings.langsContent->SetActive(true);
    Step();
    const auto selectors = settings.langsContent->FindAllInChildren<Zendra::LangSelector>();
    ASSERT_FALSE(selectors.empty());
    for (const Zendra::LangSelector* selector : selectors) {
        const std::string& caption = selector->Object().FindInChildren<Engine::Text>()->text;
        EXPECT_FALSE(caption.empty() || caption == selector->Lang()) << selector->Lang();
    }
}

}  // namespace
