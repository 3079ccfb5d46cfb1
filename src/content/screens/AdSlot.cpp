/*
 * Builds a framed slot on a screen for an ad from the surface network. The dark well and the ad
 * unit share one inset, so the ad covers the well exactly and leaves the frame's border in view.
 */
#include "content/screens/ScreenBuilders.h"
#include "content/ui/Kit.h"
#include "engine/ui/RawImage.h"
#include "game/monetisation/ReplaceUIUnit.h"
#include "services/AdSurface.h"

namespace Content::Screens {

using namespace Engine;
using namespace Ui;

namespace {

constexpr float Border = 18;

}  // namespace

void AddAdSlot(SceneObject& screen, const Box& box, Services::SurfaceAds& network) {
    Image& frame = AddPanel(screen, "AdSlot", box, Tones::Cream.base, 40);
    AddPanel(frame.Object(), "Well", Inset(Border, Border, Border, Border), Palette::Well, 26);

    SceneObject& unit = AddRect(frame.Object(), "AdUnit", Inset(Border, Border, Border, Border));
    unit.Add<RawImage>();
    auto& surface = unit.Add<Services::AdSurface>();
    surface.network = network;
    surface.placement = screen.name + " slot";
    // The unit is given the whole frame as its parent, not just the image inside it.
    unit.Add<Orvane::ReplaceUIUnit>().gParent = frame.Object();
}

}  // namespace Content::Screens
