#pragma once

#include "support/Process.h"

namespace Testing {

/// An X server without a screen, on which this process and its children open their windows while it exists.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// Runs xdotool commands, given as words between blanks, with the window of that title as "%1".
    void Drive(const std::string& title, const std::string& commands) const;

private:
    Process _server;
};

}  // namespace Testing
