/*
 * Opens an SDL window with an OpenGL ES 3.0 context and connects it to the running world. `Pump`
 * drains the SDL events into `Handle`, which turns them into a quit request, a pause, a new screen
 * size or an opened game pad, and passes the rest to `WindowInput`. The window also listens for
 * requests to open an address or to rumble. Video must be initialized before a window is made.
 */
#include "engine/platform/Window.h"

#include <cstdlib>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Touches.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Rumble.h"
#include "engine/platform/WindowInput.h"

namespace Engine {
namespace {

constexpr float ShareOfDisplay = 0.9f;
constexpr int PausedSleepMilliseconds = 100;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// Scales the size to fill 90% of the tighter side. With 1920 by 1080 usable, 400 by 800 has ratios
// 4.8 and 1.35, so it grows by 1.35 * 0.9 = 1.215 to 486 by 972. Raising a side to the minimum can
// change the proportions. If the display's bounds are unknown, the size is kept.
Vec2 FittedToDisplay(Vec2 size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
    const Vec2 fit = Vec2(room.w, room.h) / size;
    return glm::max(size * ShareOfDisplay * std::min(fit.x, fit.y), Vec2(Window::ShortestSide));
}

void SetPaused(bool paused) {
    // Touches are cancelled on the way into a pause, so that none stays held while its end may go
    // unseen.
    if (paused) Touches::Cancel();
    World::Current().SetPaused(paused);
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("cannot open {} ({})", url, SDL_GetError()));
}

void RumbleGamePads(float strength, float seconds) {
    // Strength 0.5 gives 32767 of 65535. The cast relies on a strength from 0 to 1, which `Rumble`
    // ensures.
    const auto level = static_cast<Uint16>(strength * SDL_MAX_UINT16);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // Only pads that `Handle` has opened are found here; for others the lookup gives null.
        if (SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) {
            // Both motors get the same level, and 0.25 seconds become 250 milliseconds. A pad that
            // cannot rumble returns an error, which is ignored.
            SDL_JoystickRumble(pad, level, level, static_cast<Uint32>(seconds * 1000));
        }
    }
}

}  // namespace

Window::Video::Video() {
    // Left to choose, SDL falls back to a driver that shows nothing. SDL_VIDEODRIVER overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    // Otherwise SDL would report a touch a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);  // Only for rumble, so it may fail.
}

Window::Video::~Video() {
    // This ends every SDL subsystem, so windows and contexts must be gone before it runs.
    SDL_Quit();
}

Window::Window(const std::string& title, std::optional<Vec2> size, bool withDepth)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, withDepth ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    // Here `screenSize` is still the size the world wishes for; `ReportSize` below replaces it
    // with the real one.
    const Vec2 sides = size.value_or(FittedToDisplay(World::Current().screenSize));
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(sides.x), static_cast<int>(sides.y),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    // A window that failed leaves the context null too, so this one test covers both.
    if (!_context) Fail("no window with OpenGL ES 3.0 can be opened");
    SDL_SetWindowMinimumSize(_window.get(), ShortestSide, ShortestSide);
    ReportSize();

    OnOpenUrl().Add(*this, OpenInBrowser);
    OnRumble().Add(*this, RumbleGamePads);
}

Window::~Window() = default;

void Window::Pump() {
    WindowInput::FollowKeyboard();
    // A paused world sleeps here instead of spinning, but wakes at once for an event. Passing null
    // leaves that event in the queue for the loop below.
    if (World::Current().IsPaused()) SDL_WaitEventTimeout(nullptr, PausedSleepMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::SetVerticalSync(bool on) {
    // Needs the window's context to be current on this thread, as it is after creation.
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _quitRequested = true; break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        // `which` is a device index here but an instance id on removal, hence the lookup there.
        // SDL also sends this event for pads connected at the start.
        case SDL_JOYDEVICEADDED: SDL_JoystickOpen(event.jdevice.which); break;
        case SDL_JOYDEVICEREMOVED: SDL_JoystickClose(SDL_JoystickFromInstanceID(event.jdevice.which)); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // Sent whether the user or the program changed the size.
                case SDL_WINDOWEVENT_SIZE_CHANGED: ReportSize(); break;
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
                // Losing focus does not pause: the window may still be in view.
                case SDL_WINDOWEVENT_FOCUS_LOST: WindowInput::LoseFocus(); break;
            }
            break;
        default: WindowInput::Feed(*_window, event);
    }
}

void Window::ReportSize() {
    int width = 0;
    int height = 0;
    // The size is in pixels, not window units: on a display scaled by 2, a window of 800 by 600
    // may have 1600 by 1200.
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    World::Current().screenSize = Vec2(width, height);
}

}  // namespace Engine
