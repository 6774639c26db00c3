// The environment of a game started under the crash-test file layer: it dies at the N-th write to its store.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

/// The environment of a game that dies at write `killAt` once `armFile` exists; undone when it goes.
class KillingEnvironment {
public:
    KillingEnvironment(int killAt, const std::filesystem::path& armFile) {
        // KILLING_VFS_PRELOAD: the preloaded layer, a compile definition of the test.
        const char* asan = std::getenv("ASAN_OPTIONS");
        savedAsan = asan ? asan : "";
        setenv("LD_PRELOAD", KILLING_VFS_PRELOAD, 1);
        setenv("SUDOKU_KILL_AT_WRITE", std::to_string(killAt).c_str(), 1);
        setenv("SUDOKU_KILL_ARM_FILE", armFile.c_str(), 1);
        // The preloaded layer comes before the sanitizer's runtime in the library list.
        setenv("ASAN_OPTIONS", (savedAsan + (savedAsan.empty() ? "" : ":") + "verify_asan_link_order=0").c_str(), 1);
    }
    ~KillingEnvironment() {
        unsetenv("LD_PRELOAD");
        unsetenv("SUDOKU_KILL_AT_WRITE");
        unsetenv("SUDOKU_KILL_ARM_FILE");
        if (savedAsan.empty())
            unsetenv("ASAN_OPTIONS");
        else
            setenv("ASAN_OPTIONS", savedAsan.c_str(), 1);
    }

private:
    std::string savedAsan;
};

} // namespace testing_support
