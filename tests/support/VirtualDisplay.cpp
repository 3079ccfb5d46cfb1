/*
 * Starts Xvfb as a child process, points DISPLAY at it, and sends input to windows through
 * xdotool, which inherits that variable.
 */
#include "support/VirtualDisplay.h"

#include <cstdlib>
#include <sstream>

namespace Testing {

VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"}) {
    // Xvfb picks a free display and writes its number and a newline to stdout. Waiting for the
    // newline keeps a half-written 12 from being read as 1; "12\n" becomes ":12".
    if (!Eventually([this] { return _server.Output().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb does not start: " + _server.Errors());
    }
    setenv("DISPLAY", (":" + std::to_string(std::stoi(_server.Output()))).c_str(), true);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
}

void VirtualDisplay::Drive(const std::string& title, const std::string& commands) const {
    // The title is a regular expression tied to both ends, so a longer title does not match.
    // `--sync` waits for the window to appear, and `Process::Wait` limits how long.
    std::vector<std::string> command{"xdotool", "search", "--sync", "--name", "^" + title + "$"};
    std::istringstream words(commands);
    for (std::string word; words >> word;) command.push_back(word);
    Process tool(command);
    if (tool.Wait() != 0) throw std::runtime_error("xdotool " + commands + ": " + tool.Errors());
}

}  // namespace Testing
