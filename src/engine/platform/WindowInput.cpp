/*
 * Sorts window events into two streams: pointer events become calls on `Touches`, in screen pixels
 * with y up, and text and editing keys go to the `TouchKeyboard` that is shown. Mouse and finger
 * positions are both brought to fractions of the window first, so that both pass through
 * `ToScreen`. No state is kept here between events; it is asked of SDL and `TouchKeyboard` each
 * time.
 */
#include "engine/platform/WindowInput.h"

#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/input/Touches.h"

namespace Engine::WindowInput {
namespace {

/// From fractions of the window with y down.
Vec2 ToScreen(Vec2 fraction) {
    // On a screen of 400 by 800, the fraction (0.25, 0.25) becomes (100, 600).
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

/// The mouse reports in the desktop's units, which on a high-density display are not pixels.
Vec2 MousePosition(SDL_Window& window, int x, int y) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    return ToScreen(Vec2(x, y) / Vec2(width, height));
}

void FeedButton(SDL_Window& window, const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = MousePosition(window, button.x, button.y);
    if (button.state == SDL_PRESSED) {
        Touches::Press(position);
    } else {
        Touches::Release(position);
    }
}

void FeedFinger(const SDL_TouchFingerEvent& touch) {
    const Vec2 position = ToScreen({touch.x, touch.y});
    // Ids may start at 0, so without the shift such a finger would be taken for the mouse.
    const int finger = static_cast<int>(touch.fingerId + 1);  // The mouse is finger 0.
    switch (touch.type) {
        case SDL_FINGERDOWN: Touches::Press(position, finger); break;
        case SDL_FINGERMOTION: Touches::Move(position, finger); break;
        case SDL_FINGERUP: Touches::Release(position, finger); break;
    }
}

void FeedKeyboard(const SDL_Event& event) {
    const auto keyboard = TouchKeyboard::Shown();
    if (!keyboard) return;
    // Characters come from text events alone; the key events below serve only editing, so a letter
    // is not typed twice.
    if (event.type == SDL_TEXTINPUT) return keyboard->Type(event.text.text);
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE: keyboard->Backspace(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: keyboard->Enter(); break;
        case SDLK_ESCAPE: keyboard->Close(KeyboardStatus::Canceled); break;
    }
}

}  // namespace

void Feed(SDL_Window& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: FeedButton(window, event.button); break;
        case SDL_MOUSEMOTION:
            // A mouse that merely hovers has no finger down, so its motion is dropped.
            if (event.motion.state & SDL_BUTTON_LMASK)
                Touches::Move(MousePosition(window, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Touches::Wheel(MousePosition(window, event.wheel.mouseX, event.wheel.mouseY),
                           {event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event.tfinger); break;
        case SDL_TEXTINPUT:
        case SDL_KEYDOWN: FeedKeyboard(event); break;
    }
}

void LoseFocus() {
    Touches::Cancel();
    if (const auto keyboard = TouchKeyboard::Shown()) keyboard->Close(KeyboardStatus::LostFocus);
}

void FollowKeyboard() {
    const bool shown = TouchKeyboard::Shown() != nullptr;
    // Comparing with SDL's own state means text entry is switched only on a change, so this can be
    // called over and over.
    if (shown && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!shown && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace Engine::WindowInput
