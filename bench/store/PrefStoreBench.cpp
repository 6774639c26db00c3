// The preference store's costs: what a frame pays for a write (a board in progress, about 250 bytes), and what
// the start pays to open a full store (every stage of every level in progress, with its time, and the records)
// and to check its structure: SQLite's quick check, which the start runs, against the full integrity check.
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

/// A store as full as a player can make it: 300 stages on each of the 3 levels in progress, each with its time,
/// the statistics and the records; closed again, so that the file is as a start finds it.
BenchStore& FullStore() {
    static BenchStore bench = [] {
        BenchStore made;
        for (int level = 0; level < 3; ++level) {
            for (int stage = 0; stage < 300; ++stage) {
                const std::string id = std::to_string(stage) + "_" + std::to_string(level);
                made.store->SetString("N" + id, board);
                made.store->SetInt("Time" + id, 60000 + stage);
            }
            made.store->SetString("Stats" + std::to_string(level), "3_60000_200000_1_2_1_2_20000");
        }
        made.store->SetString("User", "0_7_300");
        made.store->SetString("Option", "1_1_10_8125.5_2_0");
        made.store->Flush(60000);
        made.store.reset();
        return made;
    }();
    return bench;
}

void BM_OpenFullStore(benchmark::State& state) {
    const auto file = FullStore().folder / "prefs.db";
    for (auto _ : state) {
        auto store = platform::SqlitePrefStore::Open(file);
        benchmark::DoNotOptimize(store.get());
    }
}
BENCHMARK(BM_OpenFullStore)->Unit(benchmark::kMillisecond);

/// Runs `pragma` to its end on a connection opened for each run (so no page is cached from the run before).
void CheckFullStore(benchmark::State& state, const char* pragma) {
    const auto file = FullStore().folder / "prefs.db";
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, pragma, -1, &check, nullptr);
        while (sqlite3_step(check) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_text(check, 0));
        sqlite3_finalize(check);
        sqlite3_close(db);
    }
}
void BM_QuickCheckFullStore(benchmark::State& state) { CheckFullStore(state, "PRAGMA quick_check;"); }
BENCHMARK(BM_QuickCheckFullStore)->Unit(benchmark::kMillisecond);
void BM_IntegrityCheckFullStore(benchmark::State& state) { CheckFullStore(state, "PRAGMA integrity_check;"); }
BENCHMARK(BM_IntegrityCheckFullStore)->Unit(benchmark::kMillisecond);
} // namespace
