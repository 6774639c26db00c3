// Makes a returning player's data folder for the benchmarks: terms accepted, the ads question answered, stage 1
// cleared. Usage: bench_seed DATA_FOLDER
#include "platform/SqlitePrefStore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_seed DATA_FOLDER\n");
        return 64;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder / "ads");
    std::ofstream(folder / "ads" / "consent.txt") << "agree\n";
    auto store = platform::SqlitePrefStore::Open(folder / "prefs.db");
    if (!store) return 1;
    store->SetInt("TermsOfService", 1);
    store->SetString("User", "0_5_1"); // hints left, stage 1 cleared
    store->SetInt("Tuto", 0);          // the play tutorial seen
    store->SetInt("Hand", 0);          // the difficulty hint seen
    store->SetInt("LoadOld", 1);       // no earlier data to take over
    store->SetInt("Flash", 1);         // the picture of stage 1 shown
    return 0;
}
