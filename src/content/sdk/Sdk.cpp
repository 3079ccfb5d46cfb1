/*
 * Installs the local services and registers the resources and start-up handlers of the SDK, then
 * returns the service set for the game to use. Nothing of the manager runs here: the bootstrapper
 * and the language hook wait for `beforeFirstScene`.
 */
#include "content/sdk/Sdk.h"

#include "content/sdk/SdkTemplate.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "services/local/LocalServices.h"
#include "zendra/core/OVBootstrapper.h"
#include "zendra/core/OVManager.h"
#include "zendra/i18n/I18nElement.h"
#include "zendra/i18n/I18nManager.h"

namespace Content {

using namespace Engine;
using namespace Orvane::Zendra;

namespace {

/// The house ads speak the player's language: their screens translate themselves, and the posters that they
/// paint are painted again whenever the language changes.
void TranslateHouseAds(Services::LocalServices& local) {
    local.mediation.localize = [](SceneObject& text) { text.Add<I18nElement>(); };
    // The manager is looked up at each call, since it need not exist yet when this is installed.
    local.context.translate = [](std::string_view key) {
        return OVManager::instance->i18nManager->GetString(std::string(key));
    };
    World::Current().beforeFirstScene.Add(
        [&local] { OVManager::instance->i18nManager->onChange.Add([&local] { local.Retranslate(); }); });
}

}  // namespace

Services::ServiceSet InstallSdk(const SdkConfiguration& configuration, const std::string& journalFile) {
    World& world = World::Current();
    auto& local = world.Install<Services::LocalServices>(configuration.services, journalFile);

    const auto ovConfig = std::make_shared<OVConfig>(configuration.ovConfig);
    Resources::Add<OVConfig>("OVConfigData", ovConfig);
    Resources::Add<Template>("OVManager", SdkTemplate(configuration, ovConfig, local.Set()));
    // Must be added before the handler of TranslateHouseAds, which uses the manager's instance and
    // relies on handlers running in the order they were added.
    world.beforeFirstScene.Add(Orvane::OVBootstrapper::ExecuteOVManager);
    TranslateHouseAds(local);
    return local.Set();
}

}  // namespace Content
