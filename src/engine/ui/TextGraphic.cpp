#include "engine/ui/TextGraphic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/Painter.h"
#include "engine/ui/TextRaster.h"

namespace Engine {
namespace {

/// A scaled text is stretched until its scale has stood still for this many drawn frames.
constexpr int SettlingFrames = 12;

/// Bounds a picture's size whatever its object is scaled by.
constexpr float LeastZoom = 0.25f;
constexpr float MostZoom = 3;

bool IsSame(float a, float b) {
    return std::abs(a - b) < 1e-3f;
}

}  // namespace

/// The last raster, and what it was made from.
struct TextGraphic::Picture {
    std::string text;
    TextStyle style;
    Color color;
    Vec2 box;
    float canvasScale;
    float zoom;

    TexturePtr texture;
    Rect area;
    float lastZoom = 0;
    int stillFrames = 0;

    bool Shows(const TextGraphic& graphic, const ScreenPlacement& place) const {
        return text == graphic.text && style == graphic.style && color == graphic.color.WithAlpha(1) &&
               IsSame(glm::distance(box, place.rect.Size()), 0) && canvasScale == place.canvasScale;
    }

    bool HasSettledElsewhere(float zoomNow) {
        stillFrames = IsSame(std::exchange(lastZoom, zoomNow), zoomNow) ? stillFrames + 1 : 0;
        return stillFrames >= SettlingFrames && !IsSame(zoom, zoomNow);
    }

    void Make(Markup markup) {
        const TextLayout layout = LayOut(ParseLetters(text, markup), style, box);
        TextRaster raster = Rasterise(layout, style, color, canvasScale * zoom);
        area = raster.area;
        texture = std::make_shared<Texture>(std::move(raster.bitmap));
    }
};

TextGraphic::TextGraphic(Markup markup) : _markup(markup) {}

TextGraphic::~TextGraphic() = default;

void TextGraphic::Paint(Painter& painter) const {
    if (text.empty() || style.size <= 0) return;
    const ScreenPlacement& place = painter.Place();
    const float zoom = std::clamp(glm::length(place.yAxis) / place.canvasScale, LeastZoom, MostZoom);

    const bool settled = _picture && _picture->HasSettledElsewhere(zoom);
    if (settled || !_picture || !_picture->Shows(*this, place)) {
        // A text that first shows up small is most likely growing to its full size.
        _picture =
            std::make_unique<Picture>(Picture{text, style, color.WithAlpha(1), place.rect.Size(),
                                              place.canvasScale, settled ? zoom : std::max(zoom, 1.0f)});
        _picture->Make(_markup);
    }
    if (!_picture->texture) return;

    // On whole pixels, the picture is not blurred by filtering.
    const Vec2 corner = place.ToLocal(glm::round(place.ToScreen(place.rect.min + _picture->area.min)));
    painter.Draw(_picture->texture, {corner, corner + _picture->area.Size()}, White.WithAlpha(color.a));
}

}  // namespace Engine
