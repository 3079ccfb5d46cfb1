/*
 * Builds the shared containers of a screen from images: panels, backdrops, cards, dialogs and
 * progress bars. Each function adds its objects below the given parent and returns references to
 * what it made. A dialog nests a card in a backdrop, then puts the body and the title plate on the
 * card; its close button is added afterwards from the returned Dialog.
 */
#include "content/ui/Panels.h"

#include "content/ui/Buttons.h"
#include "content/ui/Labels.h"
#include "content/ui/Pictures.h"
#include "content/ui/PopIn.h"
#include "engine/ui/Sprites.h"

namespace Content::Ui {

using namespace Engine;

Image& AddPanel(SceneObject& parent, std::string name, const Box& box, Color color, float radius) {
    return AddImage(parent, std::move(name), box, Sprites::RoundedRect(radius), color);
}

Image& AddBackdrop(SceneObject& parent, std::string name) {
    Image& backdrop = AddImage(parent, std::move(name), Fill(), nullptr, Palette::Backdrop);
    backdrop.blocksTouches = true;
    return backdrop;
}

SceneObject& AddCard(SceneObject& parent, std::string name, const Box& box) {
    Image& card = AddImage(parent, std::move(name), box, CardSprite());
    card.blocksTouches = true;
    return card.Object();
}

Dialog AddDialog(SceneObject& parent, std::string name, Vec2 size, std::string title, const Tone& tone) {
    SceneObject& root = AddBackdrop(parent, std::move(name)).Object();
    SceneObject& card = AddCard(root, "Card", At(Anchor::Center, Vec2(0), size));
    SceneObject& body = AddRect(card, "Body", Inset(70, 110, 70, 150));
    SceneObject& plate = AddImage(card, "Plate", Row(Anchor::Top, -10, 220, 160), SlabSprite(tone)).Object();
    Text& label = AddLabel(plate, "Title", Inset(50, 48, 50, 22), std::move(title), FontSize::Title);
    // The pop sits on the card, so the body, plate and close button scale with it while the
    // backdrop keeps its full size.
    card.Add<PopIn>();
    return {root, card, body, label};
}

Button& AddCloseButton(const Dialog& dialog) {
    return AddIconButton(dialog.card, "Close", At(Anchor::TopRight, {-50, -40}, 160), Tones::Red,
                         Icon("Close"));
}

Image& AddProgressBar(SceneObject& parent, std::string name, const Box& box, const Tone& tone) {
    constexpr float Rim = 8;
    // Half the height gives round ends. A box 60 high has a radius of 30 and a fill of radius 22;
    // the height must exceed 16, twice the rim, to leave the fill any room.
    const float radius = box.size.y / 2;
    SceneObject& track = AddPanel(parent, std::move(name), box, Palette::Ink, radius).Object();
    Image& fill = AddPanel(track, "Fill", Fill(Rim), tone.base, radius - Rim);
    // A child of the track and not of the fill, so changing the fill's size leaves the gloss as it
    // is.
    AddPanel(track, "Gloss", Inset(radius * 0.7f, radius * 1.15f, radius * 0.7f, Rim + 4),
             White.WithAlpha(0.25f), radius);
    return fill;
}

}  // namespace Content::Ui
