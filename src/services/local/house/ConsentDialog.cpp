/*
 * Shows a card that asks about personalised ads and passes the player's choice to onAnswer as true
 * or false.
 */
#include "engine/ui/Sprites.h"
#include "services/local/house/HouseStyle.h"

namespace Services::House {

SceneObject& OpenConsentDialog(const Localizer& localize, std::function<void(bool consent)> onAnswer) {
    SceneObject& canvas = OpenCanvas("ConsentDialog", Depth::Dialog, {1248, 1700});
    SceneObject& card = AddDialogCard(canvas, {1080, 1340});

    AddImage(AddFrame(card, "Badge", {{0, 470}, Vec2(270)}), Sprites::Circle(), Rgb(0xe6e0ff));
    AddEmoji(card, "🔒", {0, 474}, 170);
    AddText(card, "Your privacy", {{0, 250}, {920, 120}}, 88, Ink, localize).style.weight = 0.03f;
    AddText(
        card,
        "May we choose the ads you see to suit you? You can change your mind at any time in the settings.",
        {{0, 10}, {900, 320}}, 54, SoftInk, localize)
        .style.lineSpacing = 1.35f;

    // The listener outlives this function, so it takes its own copies of onAnswer and consent;
    // only the canvas, which the scene owns, is held by reference.
    const auto addAnswer = [&](std::string_view name, float y, Color color, const char* label, bool consent) {
        AddTextButton(card, name, {{0, y}, {820, 170}}, color, label, localize)
            .onClick.Add([&canvas, onAnswer, consent] {
                // Destroy comes first, so the dialog has been told to go before onAnswer runs.
                canvas.Destroy();
                onAnswer(consent);
            });
    };
    addAnswer(ButtonName::Accept, -280, Green, "Accept", true);
    addAnswer(ButtonName::Refuse, -495, Rgb(0x8b7fd6), "No, thanks", false);
    return canvas;
}

}  // namespace Services::House
