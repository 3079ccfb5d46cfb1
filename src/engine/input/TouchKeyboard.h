#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

enum class KeyboardType { Default, Ascii, Number, Decimal, Phone, Url, Email };
enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

/// `keyboardType`, `autocorrection`, `secure`, `alert` and `textPlaceholder` are hints for an on-screen
/// keyboard.
struct KeyboardOptions {
    std::string text;
    KeyboardType keyboardType = KeyboardType::Default;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string textPlaceholder;
    int characterLimit = 0;  ///< In characters, not bytes; 0 is no limit.
};

/// One session of text entry. It lasts until it is closed or its handle is dropped.
class TouchKeyboard {
public:
    /// A keyboard that was shown loses its focus to the new one.
    static std::shared_ptr<TouchKeyboard> Open(KeyboardOptions options);

    /// The keyboard that the window should type into, or null.
    static std::shared_ptr<TouchKeyboard> Shown();

    bool IsShown() const { return _status == KeyboardStatus::Visible; }
    KeyboardStatus Status() const { return _status; }
    const std::string& Text() const { return _options.text; }
    const KeyboardOptions& Options() const { return _options; }

    /// The keys, for the window and the tests. A closed keyboard ignores them.
    void Type(std::string_view utf8);
    void Backspace();

    /// A new line when multiline, else done.
    void Enter();
    void Close(KeyboardStatus status);

private:
    explicit TouchKeyboard(KeyboardOptions options) : _options(std::move(options)) {}

    KeyboardOptions _options;
    KeyboardStatus _status = KeyboardStatus::Visible;
};

}  // namespace Engine
