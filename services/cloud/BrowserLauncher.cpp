// xdg-open through posix_spawnp with an explicit argument vector.
#include "services/cloud/BrowserLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace cloud {

bool OpenInBrowser(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://127.0.0.1:")) return false;
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace cloud
