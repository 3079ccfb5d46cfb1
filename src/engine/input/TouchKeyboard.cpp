/*
 * Holds the text of an entry session and edits it by whole UTF-8 characters. KeyboardFocus
 * remembers the keyboard opened last, and Open closes the one before it. Typing, erasing and
 * closing work only while the keyboard is visible, so the first closing status stays.
 */
#include "engine/input/TouchKeyboard.h"

#include "engine/core/World.h"

namespace Engine {
namespace {

struct KeyboardFocus final : System {
    // Weak, so that dropping the last handle ends the session.
    std::weak_ptr<TouchKeyboard> holder;
};

bool ContinuesCharacter(char byte) {
    // In UTF-8, the bytes after a character's first have 10 as their top two bits.
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

void Truncate(std::string& text, int characters) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cuts at the first byte of the character past the limit: "aéb" with a limit of 1 is cut
        // at index 1, before both bytes of é.
        if (!ContinuesCharacter(text[i]) && characters-- == 0) text.resize(i);
    }
}

}  // namespace

std::shared_ptr<TouchKeyboard> TouchKeyboard::Open(KeyboardOptions options) {
    if (const auto previous = Shown()) previous->Close(KeyboardStatus::LostFocus);
    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<TouchKeyboard> keyboard(new TouchKeyboard(std::move(options)));
    World::Current().Use<KeyboardFocus>().holder = keyboard;
    return keyboard;
}

std::shared_ptr<TouchKeyboard> TouchKeyboard::Shown() {
    const auto keyboard = World::Current().Use<KeyboardFocus>().holder.lock();
    return keyboard && keyboard->IsShown() ? keyboard : nullptr;
}

void TouchKeyboard::Type(std::string_view utf8) {
    if (!IsShown()) return;
    _options.text += utf8;
    if (_options.characterLimit > 0) Truncate(_options.text, _options.characterLimit);
}

void TouchKeyboard::Backspace() {
    if (!IsShown()) return;
    std::string& text = _options.text;
    while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void TouchKeyboard::Enter() {
    if (_options.multiline) {
        Type("\n");
    } else {
        Close(KeyboardStatus::Done);
    }
}

void TouchKeyboard::Close(KeyboardStatus status) {
    if (IsShown()) _status = status;
}

}  // namespace Engine
