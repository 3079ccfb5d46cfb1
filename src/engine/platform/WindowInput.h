#pragma once

union SDL_Event;
struct SDL_Window;

/// Turns the window's events into touches and typing, with the mouse's left button as a finger.
namespace Engine::WindowInput {

void Feed(SDL_Window& window, const SDL_Event& event);
void LoseFocus();

/// Keeps the system's text entry on exactly while a `TouchKeyboard` is shown.
void FollowKeyboard();

}  // namespace Engine::WindowInput
