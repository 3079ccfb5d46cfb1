#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

union SDL_Event;
struct SDL_Window;

namespace Engine {

/// The running world's link to the desktop: a resizable window whose OpenGL ES 3.0 context is current for as
/// long as it exists, its touches and keys, the browser, and the rumble of game pads.
class Window : public Tracked {
public:
    static constexpr int ShortestSide = 200;
    static constexpr int LongestSide = 8192;

    /// `size` is in the desktop's units; without one, the world's screen is scaled to fit the display.
    /// `withDepth` gives its framebuffer a depth buffer, which a `FramePainter` without samples draws with.
    /// Throws `std::runtime_error` when there is no display or no driver.
    Window(const std::string& title, std::optional<Vec2> size, bool withDepth);
    ~Window();

    /// Passes on to the world what has happened: input, the size in pixels, pause and resume.
    /// While the world is paused, this sleeps a little if nothing has.
    void Pump();

    /// Once the window was closed, or SIGTERM or SIGINT arrived.
    bool IsQuitRequested() const { return _quitRequested; }

    void SetVerticalSync(bool on);
    void Swap();

private:
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void ReportSize();

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _quitRequested = false;
};

}  // namespace Engine
