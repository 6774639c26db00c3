// A child process for the outage tests: a document emulator of the test's own, started and killed by PID.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace cloudtest {

/// Starts `argv` with its standard output on a pipe; kills (SIGKILL) and reaps it when destroyed.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line of the child's output (without the newline); empty at the end of output.
    std::string ReadLine();
    /// Sends `signal` to the child.
    void Signal(int signal);
    /// Kills the child and waits for it.
    void Kill();
    pid_t Pid() const { return pid; }

private:
    pid_t pid = -1;
    int output = -1;
    std::string buffered;
};

} // namespace cloudtest
