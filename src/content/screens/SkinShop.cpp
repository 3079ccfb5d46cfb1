/*
 * Builds the skin shop as one closed dialog with two lists, bows above arrows. A Shelf carries
 * what differs between the two lists, and the list component is the template argument, so both go
 * through the same code. AddList makes the entries in skin order, and AddEntry wires each one's
 * button, equipped face and lock into its ButtonSkin, through which the menu code reaches them.
 */
#include "content/screens/ScreenBuilders.h"
#include "content/screens/Widgets.h"
#include "content/weapons/Skins.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "game/menus/MenuSkinContent.h"
#include "game/menus/MenuSkinWeapon.h"

namespace Content::Screens {

using namespace Engine;
using namespace Orvane;
using namespace Ui;

namespace {

constexpr Vec2 EntrySize{470, 320};
constexpr float ListHeight = 820;

constexpr float NameSize = 54;
constexpr Vec2 PadlockCentre{66, 84};  ///< From the entry's lower left corner.
constexpr float PadlockSide = 84;

/// The name keeps clear of the padlock as a button's word keeps clear of its icon.
constexpr float NameLeft = PadlockCentre.x + PadlockSide / 2 + IconWordGap * NameSize;
constexpr float NameRight = 106;
// The box is stretched between the entry's lower corners, so its negative width is the sum of the
// two margins, and half their difference shifts its middle. In an entry 470 wide the name thus
// runs from NameLeft to 470 - 106 = 364.
constexpr Box NameBox{
    Anchor::BottomLeft, Anchor::BottomRight, {(NameLeft - NameRight) / 2, 74}, {-NameLeft - NameRight, 70}};

struct Shelf {
    const char* title;
    const std::array<const char*, SkinCount>& labels;
    SpritePtr (*pictureOf)(int skin);
    float tilt;  ///< Degrees that lay a diagonal picture across the wide entry.
};

/// The skin stays in full view, since it is what makes a player want it.
void AddLock(ButtonSkin& entry) {
    SceneObject& lock = AddRect(entry.Object(), "Lock");
    lock.Add<CanvasGroup>().blocksTouches = false;
    AddPicture(lock, "Padlock", At(Anchor::BottomLeft, PadlockCentre, PadlockSide), Icon("Lock"));
    // The badge is made on the entry's button and then moved under the lock, so that hiding the
    // lock takes padlock and badge away together.
    SceneObject& badge = AddAdBadge(*entry.button);
    badge.SetParent(&lock, Keep::LocalPose);
    entry.bPlay = badge.Add<Button>();
    entry.lockGO = lock;
}

ButtonSkin& AddEntry(SceneObject& grid, const Shelf& shelf, int skin) {
    const char* label = shelf.labels.at(skin);
    SceneObject& object = AddRect(grid, label, At(Anchor::Center, {0, 0}, EntrySize));
    auto& entry = object.Add<ButtonSkin>();
    entry.label = label;
    entry.button = MakeButton(object, SlabSprite(Tones::Blue));
    // This green face is added before the picture, the name and the lock, so that they are drawn
    // over it. The tick is its child and shows and hides with it.
    entry.equiped = AddImage(object, "Equipped", Fill(), SlabSprite(Tones::Green)).Object();
    AddTick(*entry.equiped);
    entry.Dequip();

    AddGlow(object, At(Anchor::Center, {0, 30}, {360, 240}));
    AddPicture(object, "Picture", At(Anchor::Center, {0, 34}, 310), shelf.pictureOf(skin))
        .Object()
        .SetLocalRotation(Euler(0, 0, shelf.tilt));
    Translated(AddLabel(object, "Name", NameBox, label, NameSize)).style.wrap = false;
    AddLock(entry);
    return entry;
}

template <class List>
void AddList(SceneObject& body, int row, const Shelf& shelf) {
    // Row 0 is centred 410 below the top of the body and row 1 at 1230, so the second strip starts
    // where the first one ends, at 820.
    SceneObject& object =
        AddRect(body, shelf.title, Row(Anchor::Top, -ListHeight * (row + 0.5f), ListHeight));
    Translated(AddLabel(object, "Title", Row(Anchor::Top, -50, 100), shelf.title, FontSize::Large,
                        Palette::Highlight));
    auto& grid = AddRect(object, "Entries", At(Anchor::Center, {0, -62}, EntrySize)).Add<GridLayout>();
    // Two columns of 470 with a gap of 40 make 980, which fits the dialog's width of 1140.
    grid.cellSize = EntrySize;
    grid.spacing = {40, 20};
    grid.columns = 2;

    auto& list = object.Add<List>();
    for (int skin = 0; skin < SkinCount; ++skin) {
        // Buttons are stored in skin order, so a button's index is its skin's number.
        list.buttons.emplace_back(AddEntry(grid.Object(), shelf, skin));
    }
}

}  // namespace

SceneObject& AddSkinShop(SceneObject& screen) {
    const Dialog dialog = AddDialog(screen, "SkinMenu", {1140, 2130}, "Shop", Tones::Pink);
    Translated(dialog.title);
    AddList<MenuSkinBow>(dialog.body, 0, {"Bows", BowSkinLabels, BowSkinPicture, 38});
    AddList<MenuSkinArrow>(dialog.body, 1, {"Arrows", ArrowSkinLabels, ArrowSkinPicture, -30});

    auto& exits = dialog.root.Add<MenuSkinContent>();
    exits._parentGO = dialog.root;
    exits.bBack = AddCloseButton(dialog);
    exits.bBack2 =
        AddTextButton(dialog.body, "Done", At(Anchor::Bottom, {0, 90}, {560, 200}), Tones::Green, "Done");
    Translated(LabelOf(*exits.bBack2));
    dialog.root.SetActive(false);
    return dialog.root;
}

}  // namespace Content::Screens
