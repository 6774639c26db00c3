// Fuzz target: prefs.db bytes opened by the real store (damage handling included), every value read back.
#include "engine/core/Log.h"
#include "platform/SqlitePrefStore.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
// One folder per fuzzing process under TMPDIR (fuzz/run.sh gives each target its own and removes it), emptied
// before each input.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "sudoku-fuzz-prefs-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = Folder();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
    auto file = folder / "prefs.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    auto store = platform::SqlitePrefStore::Open(file, {"User", "Option", "LoadOld", "Login", "TermsOfService"});
    if (!store) return 0;
    for (const auto& [key, value] : store->All()) {
        (void)store->GetString(key);
        (void)store->GetInt(key);
    }
    (void)store->GetString("User");
    (void)store->GetInt("LoadOld", -1);
    return 0;
}
