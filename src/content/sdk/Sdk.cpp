#include "content/sdk/Sdk.h"

#include "content/sdk/SdkTemplate.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "services/local/LocalServices.h"
#include "zendra/core/OVBootstrapper.h"
#include "zendra/i18n/I18nElement.h"

namespace Content {

using namespace Engine;
using namespace Orvane::Zendra;

Services::ServiceSet InstallSdk(const SdkConfiguration& configuration, const std::string& journalFile) {
    World& world = World::Current();
    auto& local = world.Install<Services::LocalServices>(configuration.services, journalFile);
    local.mediation.localize = [](SceneObject& text) { text.Add<I18nElement>(); };

    const auto ovConfig = std::make_shared<OVConfig>(configuration.ovConfig);
    Resources::Add<OVConfig>("OVConfigData", ovConfig);
    Resources::Add<Template>("OVManager", SdkTemplate(configuration, ovConfig, local.Set()));
    world.beforeFirstScene.Add(Orvane::OVBootstrapper::ExecuteOVManager);
    return local.Set();
}

}  // namespace Content
