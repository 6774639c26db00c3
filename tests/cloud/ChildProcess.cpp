// fork/exec with a pipe, line reading and signals to the process group of the test's own emulator instances.
#include "tests/cloud/ChildProcess.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace cloudtest {

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    pid = fork();
    if (pid == 0) {
        setpgid(0, 0); // a group of its own: the emulator's Java process is stopped along with it
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    if (pid > 0) setpgid(pid, pid); // also here, so no signal can come before the child's own call
    close(pipeEnds[1]);
    output = pipeEnds[0];
}

ChildProcess::~ChildProcess() {
    Kill();
    if (output >= 0) close(output);
}

std::string ChildProcess::ReadLine() {
    for (;;) {
        if (auto newline = buffered.find('\n'); newline != std::string::npos) {
            std::string line = buffered.substr(0, newline);
            buffered.erase(0, newline + 1);
            return line;
        }
        char chunk[256];
        ssize_t got = output >= 0 ? read(output, chunk, sizeof chunk) : -1;
        if (got <= 0) {
            std::string rest;
            rest.swap(buffered);
            return rest;
        }
        buffered.append(chunk, size_t(got));
    }
}

void ChildProcess::Signal(int signal) {
    if (pid > 0) kill(-pid, signal);
}

void ChildProcess::Kill() {
    if (pid <= 0) return;
    kill(-pid, SIGCONT);
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

} // namespace cloudtest
