#pragma once

#include <optional>

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace Engine::Gl {

/// A picture to draw into, with a depth buffer. Its colours are premultiplied.
class RenderTarget {
public:
    RenderTarget(int width, int height, int samples);

    bool HasSize(int width, int height) const { return width == _width && height == _height; }

    /// Clears it, and makes it what is drawn into.
    void Begin(Color background);

    /// Averages the samples. What is drawn from here on goes straight onto the finished picture.
    void Resolve();

    // The finished picture.
    GLuint Picture() const { return _picture; }
    Bitmap Read() const;

    /// Leaves the window as what is drawn into.
    void CopyToWindow() const;

private:
    void Copy(GLuint from, GLuint to) const;

    int _width;
    int _height;
    TextureName _picture;
    Renderbuffer _depth;
    Framebuffer _finished;
    std::optional<Renderbuffer> _samples;
    std::optional<Framebuffer> _multisampled;
};

}  // namespace Engine::Gl
