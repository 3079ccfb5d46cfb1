#pragma once

#include <optional>

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace Engine::Gl {

/// A picture to draw into, with a depth buffer. Its colours are premultiplied.
class RenderTarget {
public:
    /// For the context's own framebuffer, with one sample for each pixel and a depth buffer of its own.
    struct OntoWindow {};

    RenderTarget(int width, int height, int samples);
    RenderTarget(OntoWindow, int width, int height) : _width(width), _height(height) {}

    bool IsWindow() const { return !_finished; }
    bool HasSize(int width, int height) const { return width == _width && height == _height; }

    /// Clears it, and makes it what is drawn into.
    void Begin(Color background);

    /// Averages the samples. What is drawn from here on goes straight onto the finished picture.
    void Resolve();

    /// The finished picture, as a texture; not for the window.
    GLuint Picture() const { return *_picture; }
    Bitmap Read() const;

    /// Leaves the window as what is drawn into.
    void CopyToWindow() const;

private:
    GLuint Finished() const { return _finished ? *_finished : 0; }
    void Copy(GLuint from, GLuint to) const;

    int _width;
    int _height;
    std::optional<TextureName> _picture;
    std::optional<Framebuffer> _finished;
    std::optional<Renderbuffer> _depth;
    std::optional<Renderbuffer> _samples;
    std::optional<Framebuffer> _multisampled;
};

}  // namespace Engine::Gl
