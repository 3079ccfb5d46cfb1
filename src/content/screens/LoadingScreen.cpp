/*
 * Covers the canvas with a picture that carries the logo, a spinner and a translated label, and
 * gives the spinner and its speed to the LOadingScreen component.
 */
#include "game/menus/LOadingScreen.h"

#include "content/screens/ScreenBuilders.h"
#include "content/screens/Widgets.h"

namespace Content::Screens {

using namespace Engine;
using namespace Orvane;
using namespace Ui;

void AddLoadingScreen(SceneObject& canvas) {
    Image& sky = AddImage(canvas, "LoadingScreen", Fill(), Art("Dusk"));
    // The picture fills the canvas, so no touch gets through to the screens under it.
    sky.blocksTouches = true;
    SceneObject& screen = sky.Object();
    AddLogo(screen);

    auto& loading = screen.Add<LOadingScreen>();
    loading.iLoad = AddPicture(screen, "Spinner", At({0.5f, 0.44f}, {0, 0}, 380), Art("Spinner"));
    loading.speed = -240;
    Translated(
        AddLabel(screen, "Label", At({0.5f, 0.44f}, {0, -320}, {1000, 130}), "Loading...", FontSize::Large));
}

}  // namespace Content::Screens
