// A child process for the outage tests: a document emulator of the test's own, in a process group of its own.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace cloudtest {

/// Starts `argv` in a new process group with its standard output on a pipe; kills (SIGKILL) the group and reaps the
/// child when destroyed.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line of the child's output (without the newline); empty at the end of output.
    std::string ReadLine();
    /// Sends `signal` to the child's process group.
    void Signal(int signal);
    /// Kills the child's process group and waits for the child.
    void Kill();
    pid_t Pid() const { return pid; }

private:
    pid_t pid = -1;
    int output = -1;
    std::string buffered;
};

} // namespace cloudtest
