#pragma once

#include <array>
#include <string>
#include <vector>

#include "zendra/core/BaseManager.h"

namespace Engine {
class Button;
}

namespace Orvane::Zendra {

/// A consent panel in three steps: the question, the choices, and the partners' privacy pages.
class GdprManager final : public BaseManager {
public:
    /// On while its mark shows.
    struct Toggle {
        Ref<Button> button;
        Ref<SceneObject> mark;
    };

    struct PartnerLink {
        Ref<Button> button;
        std::string url;
    };

    std::array<Ref<SceneObject>, 3> steps;

    Ref<Button> bAccept;
    Ref<Button> bOptions;

    Toggle analyticsToggle;
    Toggle adsToggle;
    Ref<Button> bSave;
    Ref<Button> bPartners;

    std::vector<PartnerLink> partners;
    Ref<Button> bBack;

    /// Opens the first step. `action` (may be empty) runs once the player has answered.
    void Show(Action action);

    int InitOrder() const override { return SdkOrder::Early; }

private:
    enum class Step { Question, Choices, Partners, None };

    void OnCreate() override;

    void Open(Step step);
    void Answer(bool analytics, bool ads);

    Action _action;
};

}  // namespace Orvane::Zendra
