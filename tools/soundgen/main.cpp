// soundgen: renders the game's music and sound effects into a folder (run by the build).
#include "tools/soundgen/Catalog.h"
#include "tools/soundgen/Report.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace {
// Turns the command line into parallel render jobs and an exit code. main parses the options,
// creates the folder, starts one job per selected sound and waits for all of them in catalog order
// before it prints totals or reports. Wrong usage and an unknown sound name end with 2, a folder
// or file that cannot be written with 1, success with 0.
int Usage() {
    std::fprintf(stderr, "usage: soundgen OUTPUT_FOLDER [--seed N] [--only NAME] [--report]\n"
                         "       soundgen --loudness FOLDER   (the loudness table of the files in FOLDER)\n");
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    // Tested before the folder is read, because otherwise the option itself would be taken as the
    // output folder.
    if (argc == 3 && std::string_view(argv[1]) == "--loudness") return soundgen::PrintLoudnessTable(argv[2]);
    if (argc < 2) return Usage();
    const std::filesystem::path folder = argv[1];
    std::uint64_t seed = soundgen::DefaultSeed;
    std::string only;
    bool report = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option without its value fails the i + 1 test and falls through to Usage.
        if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--report") {
            report = true;
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else {
            return Usage();
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    const auto begin = std::chrono::steady_clock::now();
    // Every sound renders on its own thread; the two music tracks take most of the time.
    std::vector<std::pair<const soundgen::SoundInfo*, std::future<bool>>> jobs;
    // The jobs keep pointers and references to catalog entries, so these must stay in place until
    // the reports are printed.
    for (const soundgen::SoundInfo& sound : soundgen::Catalog()) {
        if (!only.empty() && sound.name != only) continue;
        jobs.emplace_back(&sound, std::async(std::launch::async,
                                             [&sound, seed, &folder] { return WriteSound(sound, seed, folder); }));
    }
    if (jobs.empty()) {
        std::fprintf(stderr, "soundgen: no sound named %s\n", only.c_str());
        return 2;
    }
    int failures = 0;
    for (auto& [sound, job] : jobs) {
        if (!job.get()) {
            std::fprintf(stderr, "soundgen: could not write %s\n", std::string(sound->fileName).c_str());
            ++failures;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("soundgen: %zu sounds in %s in %.2f s\n", jobs.size() - static_cast<std::size_t>(failures),
                folder.c_str(), seconds);
    // The reports read the files back, so they need every write to have succeeded.
    if (report && failures == 0) {
        for (auto& [sound, job] : jobs)
            soundgen::PrintReport(*sound, seed, folder);
    }
    return failures == 0 ? 0 : 1;
}
