/*
 * Starts a program by fork and exec, with its output going to files in a temporary folder, and
 * collects its exit status once. `Wait` stores the status, and after that neither `Signal` nor
 * `Wait` touches the process id again.
 */
#include "support/Process.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

constexpr int CannotRun = 127;
constexpr auto Patience = std::chrono::seconds(120);
constexpr auto PollInterval = std::chrono::milliseconds(5);

bool Redirect(int stream, const char* file) {
    // A failed `open` gives -1, which makes `dup2` fail as well, so one comparison covers both.
    // The copy made by `dup2` survives the exec, while the original descriptor is closed by it.
    return dup2(open(file, O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), stream) == stream;
}

}  // namespace

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    _id = fork();
    if (_id < 0) throw std::runtime_error("cannot start " + command.front());
    if (_id > 0) return;
    // The kernel then kills the child when the thread that forked it ends, even if no destructor
    // runs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGINT, SIG_DFL);  // A shell's background jobs inherit it as ignored.
    if (chdir(_folder.Path().c_str()) == 0 && Redirect(STDOUT_FILENO, "stdout") &&
        Redirect(STDERR_FILENO, "stderr")) {
        execvp(arguments.front(), arguments.data());
    }
    // `_exit` skips the exit handlers and stream buffers copied from the parent.
    _exit(CannotRun);
}

Process::~Process() {
    Signal(SIGTERM);
    Wait();
}

void Process::Signal(int signal) const {
    // Once reaped, the id may belong to another process.
    if (!_status) kill(_id, signal);
}

int Process::Wait() {
    if (_status) return *_status;
    int status = 0;
    // `waitpid` gives 0 while the child still runs. After the time limit it is killed, and the
    // blocking wait reaps it.
    if (!Eventually([&] { return waitpid(_id, &status, WNOHANG) != 0; })) {
        Signal(SIGKILL);
        waitpid(_id, &status, 0);
    }
    // An exit with 3 gives 3, and a death by SIGKILL gives -9.
    return _status.emplace(WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

}  // namespace Testing
