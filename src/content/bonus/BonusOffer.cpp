/*
 * Builds the home screen's bonus offer: a card with a title and a row for the entries, and a
 * button to refuse. No entry is made here. `BMReward` is given the row and a template whose
 * builder is `BuildEntry`, and the rest is wiring between the game's components and the widgets
 * they drive.
 */
#include "content/bonus/BonusOffer.h"

#include "content/screens/Widgets.h"
#include "content/ui/Follower.h"
#include "content/ui/PopIn.h"
#include "content/ui/Sway.h"
#include "engine/ui/GridLayout.h"
#include "game/bonus/BMReward.h"
#include "game/bonus/HomeOffer.h"

namespace Content {

using namespace Engine;
using namespace Orvane;
using namespace Screens;
using namespace Ui;

namespace {

// Shared by the entry, the row's rectangle and the grid's cells, which have to agree.
constexpr Vec2 EntrySize{420, 390};

// The face is gold because a grant tints it pure green, which leaves gold a green that suits the rest.
void BuildEntry(SceneObject& root) {
    Place(root, At(Anchor::Center, {0, 0}, EntrySize));
    Button& button = MakeButton(root, SlabSprite(Tones::Gold));
    // The tick below marks an entry that can no longer be pressed, so the button needs no dimming
    // of its own.
    button.disabledTint = White;

    auto& entry = root.Add<BonusButton>();
    entry.bActivate = button;
    AddGlow(root, At(Anchor::Center, {0, 50}, {370, 260}));
    // The picture and the name start out empty, as one template serves every bonus.
    entry.iIcon = AddPicture(root, "Icon", At(Anchor::Center, {0, 50}, 330), nullptr);
    entry.iIcon->Object().Add<Sway>(SwayMotion{.bob = 5, .rock = 3});
    entry.tName = AddLabel(root, "Name", Row(Anchor::Bottom, 92, 84, 36), "", 64);

    SceneObject& badge = AddAdBadge(button);
    SceneObject& tick = AddTick(root);
    // Ties badge and tick to the button's state, so that exactly one of them is switched on after
    // each run. The callback holds references, so none of the three may be destroyed before the
    // follower.
    root.Add<Follower>([&button, &badge, &tick] {
        badge.SetActive(button.interactable);
        tick.SetActive(!button.interactable);
    });
}

SceneObject& AddEntriesCard(SceneObject& offer) {
    SceneObject& card = AddCard(offer, "Card", At(Anchor::Thumb, {0, 490}, {1030, 660}));
    card.Add<PopIn>();
    SceneObject& plate =
        AddImage(card, "Plate", Row(Anchor::Top, -10, 170, 90), SlabSprite(Tones::Purple)).Object();
    // Stays on one line however long the translation is.
    Translated(AddLabel(plate, "Title", Inset(44, 46, 44, 20), "Yours for 2 levels!", 72)).style.wrap = false;

    auto& entries = AddRect(card, "Entries", At(Anchor::Center, {0, -16}, EntrySize)).Add<GridLayout>();
    entries.cellSize = EntrySize;
    // Two entries side by side take 420 + 46 + 420 = 886 of the card's width of 1030; three would
    // need 1352 and stick out.
    entries.spacing = {46, 0};
    return entries.Object();
}

}  // namespace

void AddBonusOffer(MenuHome& home) {
    SceneObject& object = AddRect(home.Object(), "BonusOffer");
    auto& offer = object.Add<BMReward>();
    offer._content = AddEntriesCard(object);
    offer._pfBonusButton = {"BonusButton", BuildEntry};
    offer.bNoThanks =
        AddTextButton(object, "No thanks", At(Anchor::Thumb, {0, 0}, {660, 210}), Tones::Blue, "No thanks");
    Translated(LabelOf(*offer.bNoThanks)).style.wrap = false;
    object.SetActive(false);

    // Set before `HomeOffer` is added, so that the component can find the offer from its first
    // moment.
    home.bonusMenu = offer;
    home.Object().Add<HomeOffer>();
}

}  // namespace Content
