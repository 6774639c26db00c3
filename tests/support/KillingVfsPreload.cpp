// Preloaded into the game (LD_PRELOAD) by crash tests: installs the killing SQLite layer from the
// environment, SUDOKU_KILL_AT_WRITE (the write to die at) and SUDOKU_KILL_ARM_FILE (counting starts once
// that file exists).
#include "KillingVfs.h"

#include <cstdlib>

namespace {
__attribute__((constructor)) void InstallFromEnvironment() {
    const char* at = std::getenv("SUDOKU_KILL_AT_WRITE");
    const char* arm = std::getenv("SUDOKU_KILL_ARM_FILE");
    if (at && arm) testing_support::InstallKillingVfs(std::atoi(at), arm);
}
} // namespace
