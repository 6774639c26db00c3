// The caller's cost of a preference write (a board in progress, about 250 bytes): with the file free, and
// while another program holds its write lock (the writer thread waits; the caller must not).
#include "platform/SqlitePrefStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
/// A store in a fresh temporary folder, removed afterwards.
struct BenchStore {
    BenchStore() {
        folder = std::filesystem::temp_directory_path() / ("prefs-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        store = platform::SqlitePrefStore::Open(folder / "prefs.db");
    }
    ~BenchStore() {
        store.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::shared_ptr<platform::SqlitePrefStore> store;
};

const std::string board(250, '5');

void BM_WriteFileFree(benchmark::State& state) {
    BenchStore bench;
    int i = 0;
    for (auto _ : state)
        bench.store->SetString("N" + std::to_string(i++ % 300) + "_0", board);
    bench.store->Flush(60000);
}
BENCHMARK(BM_WriteFileFree)->Unit(benchmark::kMicrosecond);

void BM_WriteFileLocked(benchmark::State& state) {
    BenchStore bench;
    sqlite3* other = nullptr;
    sqlite3_open((bench.folder / "prefs.db").c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    int i = 0;
    for (auto _ : state)
        bench.store->SetString("N" + std::to_string(i++ % 300) + "_0", board);
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    bench.store->Flush(60000);
}
BENCHMARK(BM_WriteFileLocked)->Unit(benchmark::kMicrosecond)->Iterations(3000);
} // namespace
