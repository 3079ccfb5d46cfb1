/*
 * Keeps the list of attribution back-ends and passes the start, events and consent on to them.
 * OnCreate fills the list and must run before Init. With Tenjin off the list stays empty, and Init
 * only raises its event and sets the flag.
 */
#include "zendra/attribution/MmpManager.h"

#include "engine/core/SceneObject.h"
#include "zendra/attribution/TenjinManager.h"
#include "zendra/core/OVConfig.h"
#include "zendra/core/OVManager.h"

namespace Orvane::Zendra {

void MmpManager::OnCreate() {
    OVMANAGER->mmpManager = this;
    if (Config().MmpTenjin) _mmps.emplace_back(tenjinManager);
}

void MmpManager::Init() {
    for (const Ref<MmpBaseManager>& mmp : _mmps) {
        mmp->Object().SetActive(true);
        mmp->Init();
    }
    OnMmpsInit.Raise();
    // Set after the event, so a listener that asks IsInit while it is raised still gets false.
    _isInit = true;
}

void MmpManager::SendEvent(const std::string& eventName) {
    for (const Ref<MmpBaseManager>& mmp : _mmps) mmp->SendEvent(eventName);
}

void MmpManager::SetConsent(bool consent) {
    for (const Ref<MmpBaseManager>& mmp : _mmps) mmp->SetConsent(consent);
}

}  // namespace Orvane::Zendra
