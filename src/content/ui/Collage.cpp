/*
 * Composes several sprites into one square bitmap on the CPU. `Collage` just stores the cutouts in
 * a texture's draw function; when that runs, `Draw` pastes them in order onto a clear sheet. For
 * each pixel of the sheet, `Paste` works back to a point in the source picture and samples it
 * there. Cutouts measure y upwards, whereas bitmap rows count downwards.
 */
#include "content/ui/Collage.h"

#include <cmath>

#include "content/ui/Palette.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Coverage.h"

namespace Content::Ui {

using namespace Engine;

namespace {

constexpr int Side = 256;

// Colours in this file are premultiplied, so that filtering leaves no fringe.
Color Texel(const Bitmap& bitmap, int x, int row) {
    // Clear beyond the edge, so a picture's border blends out instead of repeating.
    if (x < 0 || row < 0 || x >= bitmap.width || row >= bitmap.height) return Transparent;
    const Color color = ToColor(bitmap.At(x, row));
    return color.WithAlpha(1) * color.a;
}

Color Filtered(const Bitmap& bitmap, Vec2 point) {
    // Texel centres lie at halves: 2.5 gives texel 2 alone, while 3.0 mixes texels 2 and 3
    // equally.
    const Vec2 corner = glm::floor(point - 0.5f);
    const Vec2 share = point - 0.5f - corner;
    const auto x = static_cast<int>(corner.x);
    const auto row = static_cast<int>(corner.y);
    return Lerp(Lerp(Texel(bitmap, x, row), Texel(bitmap, x + 1, row), share.x),
                Lerp(Texel(bitmap, x, row + 1), Texel(bitmap, x + 1, row + 1), share.x), share.y);
}

Color Over(Color top, Color bottom) {
    return top + bottom * (1 - top.a);
}

void Paste(std::vector<Color>& sheet, const Cutout& cutout) {
    const Bitmap& source = cutout.sprite->texture->Pixels();
    const Vec2 size(source.width, source.height);
    const float angle = Radians(cutout.degrees);
    // Source pixels per side of the collage: a picture 512 wide at a width of 0.5 gives 1024. The
    // height follows the same scale, which keeps the proportions. The width must not be zero.
    const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * size.x / cutout.width;
    const Vec2 down(right.y, -right.x);

    std::vector<Color> placed(sheet.size());
    Coverage shape(Side, Side);
    for (int i = 0; i < Side * Side; ++i) {
        const Vec2 point = (Vec2(i % Side, Side - 1 - i / Side) + 0.5f) / float{Side} - 0.5f - cutout.center;
        placed[i] = Filtered(source, size / 2.0f + Vec2(glm::dot(point, right), glm::dot(point, down)));
        shape.Add(i % Side, i / Side, placed[i].a);
    }
    // Grown from the finished shape, hence the separate pass. An outline of 0.02 is 5.12 pixels.
    const Coverage ink = cutout.outline > 0 ? shape.Grown(cutout.outline * Side) : Coverage(Side, Side);
    for (int i = 0; i < Side * Side; ++i) {
        // The picture covers its own ink, and both cover what was pasted before.
        sheet[i] = Over(placed[i], Over(Palette::Ink * ink.At(i % Side, i / Side), sheet[i]));
    }
}

Bitmap Draw(const std::vector<Cutout>& cutouts) {
    std::vector<Color> sheet(static_cast<std::size_t>(Side) * Side, Transparent);
    for (const Cutout& cutout : cutouts) Paste(sheet, cutout);

    Bitmap bitmap(Side, Side);
    std::ranges::transform(sheet, bitmap.pixels.begin(), [](Color color) {
        // Undoes the premultiplication; a clear pixel is left out, as it would divide by zero.
        return color.a > 0 ? ToPixel((color * (1 / color.a)).WithAlpha(color.a)) : Pixel{};
    });
    return bitmap;
}

}  // namespace

SpritePtr Collage(std::vector<Cutout> cutouts) {
    return std::make_shared<Sprite>(
        std::make_shared<Texture>(Side, Side, [cutouts = std::move(cutouts)] { return Draw(cutouts); }));
}

}  // namespace Content::Ui
