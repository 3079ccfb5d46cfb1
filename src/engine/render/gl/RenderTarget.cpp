/*
 * Builds framebuffers and moves finished pictures out of them. Drawing goes into a multisampled
 * framebuffer if there is one, and `Resolve` copies that into the finished texture; otherwise it
 * goes straight to the finished one. Reading and copying to the window take the finished picture,
 * so a multisampled target must be resolved first.
 */
#include "engine/render/gl/RenderTarget.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Gl {
namespace {

Pixel Unpremultiplied(Pixel pixel) {
    // Alpha 0 would divide by zero, and 255 needs no change. In between, a red of 50 at alpha 100
    // becomes 50 / 100, half of full.
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const Color color = ToColor(pixel);
    return ToPixel((color * (1 / color.a)).WithAlpha(color.a));
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, int samples) : _width(width), _height(height) {
    glBindTexture(GL_TEXTURE_2D, _picture.emplace());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, _finished.emplace());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *_picture, 0);

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // A count of 0 asks for plain storage. Colour and depth go through the same count because a
    // framebuffer with differing counts is incomplete; 8 wanted where the device allows 4 gives 4
    // for both.
    const auto attach = [&, count = samples > 1 ? std::min(samples, mostSamples) : 0](
                            GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.emplace());
        attach(_samples.emplace(), GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Goes to whichever framebuffer is bound by now: the multisampled one if it was made, else the
    // finished one.
    attach(_depth.emplace(), GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics device cannot draw " + std::to_string(width) + "x" +
                                 std::to_string(height) + " pixels");
    }
}

void RenderTarget::Begin(Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled ? *_multisampled : Finished());
    glViewport(0, 0, _width, _height);
    // Clearing obeys the depth mask, and `ScenePass` leaves it off, so without this the old depths
    // would stay.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::Resolve() {
    // The copy leaves the finished framebuffer bound for drawing. It has no depth buffer when the
    // target is multisampled.
    if (_multisampled) Copy(*_multisampled, Finished());
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap(_width, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Finished());
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped end for end: with 5 rows, 0 with 4
    // and 1 with 3, while the middle one stays.
    for (int row = 0; row < _height / 2; ++row) {
        std::swap_ranges(&bitmap.At(0, row), &bitmap.At(0, row + 1), &bitmap.At(0, _height - 1 - row));
    }
    for (Pixel& pixel : bitmap.pixels) pixel = Unpremultiplied(pixel);
    return bitmap;
}

void RenderTarget::CopyToWindow() const {
    Copy(Finished(), 0);
}

void RenderTarget::Copy(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Blitting from a multisampled framebuffer is what merges its samples; it requires equal
    // rectangles on both sides.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Engine::Gl
