#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Bitmap.h"

namespace Engine {

enum class TextureWrap { Clamp, Repeat };

/// A picture for materials and the interface. Its coordinates run from (0, 0) at the lower left corner to
/// (1, 1). It reaches the graphics device when it is first drawn, and leaves it when it is destroyed.
class Texture : public Tracked {
public:
    TextureWrap wrap = TextureWrap::Clamp;

    explicit Texture(Bitmap pixels);

    /// `make` runs when the pixels are first needed, so a run that draws nothing never pays for them. Its
    /// bitmap covers the whole texture, and may be finer or coarser than the size given here.
    Texture(int width, int height, std::function<Bitmap()> make);

    /// A transparent texture, such as a `Camera` draws into. What is drawn stays on the graphics device.
    Texture(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }

    const Bitmap& Pixels() const;

    /// For a change of the pixels, which the next drawn frame shows.
    Bitmap& Edit();

    /// Counts the calls of `Edit`.
    unsigned Version() const { return _version; }

private:
    int _width;
    int _height;
    unsigned _version = 0;
    mutable Bitmap _pixels;
    mutable std::function<Bitmap()> _make;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace Engine
