/*
 * Starts SDL's offscreen video driver, opens a hidden window on it and creates an OpenGL ES 3.0
 * context there. Each of these steps is tried only if the one before it worked, so the single
 * check at the end catches a failure of any of them.
 */
#include "engine/render/OffscreenContext.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace Engine {

struct OffscreenContext::Handles {
    bool hasVideo = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // Undoes the steps in reverse, skipping those that were never reached. It also runs when the
    // constructor throws, because `_handles` is a finished member by then, whereas
    // `~OffscreenContext` would not run.
    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

OffscreenContext::OffscreenContext(int width, int height, bool withDepth)
    : _handles(std::make_unique<Handles>()) {
    // Nobody reads events here, so signals must keep their usual effect.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    _handles->hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The driver is chosen while the subsystem starts, so the hint has done its work and need not
    // affect a later start.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);

    if (_handles->hasVideo) {
        // SDL wants these set before the window is created, since they decide its pixel format.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, withDepth ? 24 : 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        _handles->window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (_handles->window) _handles->context = SDL_GL_CreateContext(_handles->window);
    if (!_handles->context) throw std::runtime_error(std::string("no OpenGL ES 3.0: ") + SDL_GetError());
}

OffscreenContext::~OffscreenContext() = default;

}  // namespace Engine
