/*
 * Runs the consent panel by showing one step at a time and wiring its buttons once at creation.
 * Show fills the marks from the saved answers; Accept or Save goes through Answer, which stores
 * both values, closes the panel and runs the waiting action.
 */
#include "zendra/settings/GdprManager.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Button.h"
#include "zendra/core/OVDataManager.h"
#include "zendra/core/OVManager.h"

namespace Orvane::Zendra {

void GdprManager::OnCreate() {
    OVMANAGER->gdprManager = this;
    Open(Step::None);

    bAccept->onClick.Add(*this, [this] { Answer(true, true); });
    bOptions->onClick.Add(*this, [this] { Open(Step::Choices); });

    for (const Toggle& toggle : {analyticsToggle, adsToggle}) {
        // The mark is captured by value because toggle refers to a temporary list that is gone
        // after the loop.
        toggle.button->onClick.Add([mark = toggle.mark] { mark->SetActive(!mark->IsActive()); });
    }
    bSave->onClick.Add(*this,
                       [this] { Answer(analyticsToggle.mark->IsActive(), adsToggle.mark->IsActive()); });
    bPartners->onClick.Add(*this, [this] { Open(Step::Partners); });

    for (const PartnerLink& partner : partners) {
        if (!partner.url.empty()) partner.button->onClick.Add([url = partner.url] { OpenUrl(url); });
    }
    bBack->onClick.Add(*this, [this] { Open(Step::Choices); });
}

void GdprManager::Show(Action action) {
    _action = std::move(action);
    analyticsToggle.mark->SetActive(Saved().GetGdprAnalytics());
    adsToggle.mark->SetActive(Saved().GetGdprAds());
    Open(Step::Question);
}

void GdprManager::Open(Step step) {
    // None has the value 3, which matches none of the three indices, so it hides every step.
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i]->SetActive(static_cast<Step>(i) == step);
}

void GdprManager::Answer(bool analytics, bool ads) {
    Saved().SetGdprAnalytics(analytics);
    Saved().SetGdprAds(ads);
    Open(Step::None);
    // The action is taken out before it runs, so it runs once and may itself call Show with a new
    // one.
    if (const Action action = std::exchange(_action, nullptr)) action();
}

}  // namespace Orvane::Zendra
