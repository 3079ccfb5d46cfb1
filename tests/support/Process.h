#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace Testing {

/// Another program, running in a folder of its own. It is ended with this object, or with the test program.
class Process {
public:
    /// The program and its arguments; start with "env" to change its environment.
    explicit Process(std::vector<std::string> command);
    ~Process();

    int Id() const { return _id; }
    void Signal(int signal) const;

    /// Waits for the exit status, which is negative for death by that signal.
    int Wait();

    /// What it has written so far.
    std::string Output() const { return _folder.Read("stdout"); }
    std::string Errors() const { return _folder.Read("stderr"); }

private:
    TempFolder _folder;
    int _id;
    std::optional<int> _status;
};

/// Polls for what another process or thread will bring about; false once patience has run out.
bool Eventually(const std::function<bool()>& condition);

}  // namespace Testing
