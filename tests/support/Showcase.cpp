/*
 * Fills a scene with one example of many things the engine draws: the diorama, a particle
 * fountain, a moving trail, and an interface with text, a button and a scrolling row.
 * `BuildShowcase` calls one builder for each part. The small `Add` helpers create a rectangle and
 * put an image or a text on it, so they are chained as parent, rectangle, content.
 */
#include "support/Showcase.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "support/Diorama.h"

namespace Testing {
namespace {

using namespace Engine;

class Orbit final : public Component {
protected:
    void OnUpdate() override {
        // The position is worked out afresh from the clock and not added up, so the length of a
        // frame causes no drift. The turn keeps the distance of 1.6 from the parent.
        Object().SetLocalPosition(Euler(0, 0, 240 * static_cast<float>(Time::Now())) * Vec3(1.6f, 0, 0));
    }
};

SceneObject& AddRect(SceneObject& parent, const char* name, Vec2 position, Vec2 size) {
    SceneObject& object = parent.AddChild(name, {position, 0});
    object.Add<RectTransform>().sizeDelta = size;
    return object;
}

void AddImage(SceneObject& object, SpritePtr sprite, Color color = White) {
    auto& image = object.Add<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
}

void AddText(SceneObject& object, const char* words, float size) {
    auto& text = object.Add<Text>();
    text.text = words;
    text.style = {.size = size, .weight = 0.02f, .outline = 0.09f, .outlineColor = ShowcaseInk};
}

void AddEffects(SceneObject& scene) {
    // At 500 a second, each living for one second, the number alive levels off at 500.
    scene.AddChild("Sparks", {0, 0.5f, 12})
        .Add<ParticleSystem>(ParticleSettings{.rate = 500,
                                              .looping = true,
                                              .lifetime = 1,
                                              .extent = Vec3(0.1f),
                                              .spread = 14,
                                              .speed = {5, 8},
                                              .gravity = 9,
                                              .size = {0.05f, 0.12f},
                                              .colors = {ShowcaseSparks}},
                             UnlitMaterial(White, Sprites::Circle()->texture));

    // The parent named "Orbit" stands still as the centre. The component of that name sits on the
    // child, whose movement draws the trail.
    SceneObject& comet = scene.AddChild("Orbit", {0, 6.8f, 16}).AddChild("Comet", {1.6f, 0, 0});
    comet.Add<Orbit>();
    auto& trail = comet.Add<TrailRenderer>(RibbonStyle{.startWidth = 0.35f, .endWidth = 0});
    trail.seconds = 0.8f;
    trail.material = UnlitMaterial(ShowcaseTrail);
}

// Adds 36 of the interface elements: a background, a face and a number for each of 12 cards.
void AddScroll(SceneObject& canvas) {
    constexpr std::array Faces{"😍", "😂", "😡", "😱", "🤢", "😢"};
    constexpr int Cards = 12;
    constexpr float Pitch = 200;

    SceneObject& view = AddRect(canvas, "Scroll", {0, -1150}, {1100, 220});
    view.Add<RectClip>();
    // The row is 12 * 200 = 2400 wide in a view of 1100, so there is something to scroll, and the
    // clip hides the rest.
    SceneObject& row = AddRect(view, "Row", {0, 0}, {Cards * Pitch, 220});
    view.Add<ScrollView>().content = row.Get<RectTransform>();
    for (int i = 0; i < Cards; ++i) {
        SceneObject& card =
            AddRect(row, "Card", {(static_cast<float>(i) - (Cards - 1) / 2.0f) * Pitch, 0}, {180, 210});
        AddImage(card, Sprites::RoundedRect(36));
        // The remainder starts the six faces over at card 6, so each appears twice.
        AddImage(AddRect(card, "Face", {0, 25}, {136, 128}), Sprites::Emoji(Faces[i % Faces.size()]));
        // The temporary string lasts until `AddText` has returned, so the pointer must not be kept
        // beyond that.
        AddText(AddRect(card, "Number", {0, -70}, {160, 60}), std::to_string(i + 1).c_str(), 44);
    }
}

// Adds the two lines of text, the button's background and its label, which with the 36 of the
// scroll view make 40 elements.
void AddInterface(SceneObject& scene) {
    SceneObject& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<CanvasScaler>().referenceResolution = {1248, 2688};
    AddText(AddRect(canvas, "Latin", {0, 1220}, {1100, 140}), "Déjà vu, señor!", 110);
    AddText(AddRect(canvas, "Cyrillic", {0, 1090}, {1100, 120}), "Привет, мир!", 90);

    SceneObject& button = AddRect(canvas, "Button", {0, -860}, {560, 190});
    AddImage(button, Sprites::RoundedRect(60), ShowcaseButton);
    button.Add<Button>();
    AddText(AddRect(button, "Label", {0, 0}, {500, 150}), "Play", 100);
    AddScroll(canvas);
}

}  // namespace

void BuildShowcase(SceneObject& scene) {
    BuildDiorama(scene);
    AddEffects(scene);
    AddInterface(scene);
}

}  // namespace Testing
