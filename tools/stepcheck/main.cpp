// stepcheck: checks every step the grader (and Explain) takes on the shipped puzzles and on generated ones, with
// the independent checker, and prints the counts by technique. Exits 1 when any step is invalid.
#include "game/logic/Generator.h"
#include "tools/puzzlegen/PuzzleFile.h"
#include "tools/stepcheck/StepChecker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

using namespace logic;

namespace {

// Reads the options, then runs up to two passes: one over the puzzles of a file, one over
// generated puzzles. In each pass every puzzle goes through the grader check and then, in a second
// sweep, the Explain check. Parallel spreads the puzzle indices over threads and returns one
// merged tally per sweep, which main prints. The invalid counts of both passes add up to decide
// the exit code.
constexpr const char* kUsage = "usage: stepcheck [--shipped FILE] [--generated N] [--level hard|expert] [--seed N]\n"
                               "                 [--threads N]\n";

// Runs `work(index, tally)` for indices 0..count-1 on `threads` threads and sums the tallies.
template <typename Work> stepcheck::Tally Parallel(long count, int threads, Work work) {
    // Shared by all threads, so each index is handed out exactly once and a slow puzzle holds up
    // only the thread working on it.
    std::atomic<long> next{0};
    std::mutex lock;
    stepcheck::Tally total;
    auto run = [&] {
        stepcheck::Tally mine;
        // With count 3 and two threads, the draws 0, 1 and 2 are worked on; the draws 3 and 4 then
        // end the two loops.
        for (long i = next++; i < count; i = next++)
            work(i, mine);
        // Taken once per thread, after its last index, so the checks themselves never wait on each
        // other.
        const std::lock_guard<std::mutex> guard(lock);
        total.Add(mine);
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread also does a share: 4 threads means 3 workers plus the
    // caller, and 1 means no workers.
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(run);
    run();
    // The workers hold references to this function's locals, and `total` is complete only once all
    // have merged.
    for (auto& worker : workers)
        worker.join();
    return total;
}

} // namespace

int main(int argc, char** argv) {
    std::string shipped;
    long generated = 0;
    Difficulty level = Difficulty::Hard;
    std::uint64_t seed = 1;
    // hardware_concurrency may return 0, and 1 / 2 is also 0, so the lower bound keeps one thread;
    // 8 gives 4.
    int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / 2);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, matches no branch below and ends in the usage
        // text.
        const bool hasValue = i + 1 < argc;
        try {
            if (arg == "--shipped" && hasValue) {
                shipped = argv[++i];
            } else if (arg == "--generated" && hasValue) {
                generated = std::stol(argv[++i]);
            } else if (arg == "--level" && hasValue) {
                const std::string name = argv[++i];
                // Caught below, so a wrong level gets the same message as a number that does not
                // parse.
                if (name != "hard" && name != "expert") throw std::invalid_argument(name);
                level = name == "hard" ? Difficulty::Hard : Difficulty::Expert;
            } else if (arg == "--seed" && hasValue) {
                seed = std::stoull(argv[++i]);
            } else if (arg == "--threads" && hasValue) {
                threads = std::max(1, std::stoi(argv[++i]));
            } else {
                std::cerr << kUsage;
                return 2;
            }
        } catch (const std::exception&) {
            std::cerr << "stepcheck: bad value for " << arg << "\n" << kUsage;
            return 2;
        }
    }
    if (shipped.empty() && generated == 0) {
        std::cerr << kUsage;
        return 2;
    }
    long invalid = 0;
    if (!shipped.empty()) {
        const auto stages = puzzlegen::ReadPuzzleFile(shipped);
        if (!stages) {
            std::cerr << "stepcheck: cannot read " << shipped << "\n";
            return 1;
        }
        // One flat list lets a single index reach every puzzle; the threads only read it.
        std::vector<puzzlegen::StoredPuzzle> all;
        for (const auto& list : *stages)
            all.insert(all.end(), list.begin(), list.end());
        const auto start = std::chrono::steady_clock::now();
        const stepcheck::Tally grader = Parallel(static_cast<long>(all.size()), threads, [&](long i, auto& tally) {
            stepcheck::CheckGraderPath(all[i].puzzle, all[i].solution, tally);
        });
        const stepcheck::Tally explain = Parallel(static_cast<long>(all.size()), threads, [&](long i, auto& tally) {
            stepcheck::CheckExplainPath(all[i].puzzle, all[i].solution, tally);
        });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << shipped << ": " << all.size() << " puzzles, grader steps:\n"
                  << grader.Report() << "Explain steps (followed from the start without notes):\n"
                  << explain.Report() << "(" << seconds << " s)\n";
        invalid += grader.Invalid() + explain.Invalid();
    }
    if (generated > 0) {
        const auto start = std::chrono::steady_clock::now();
        std::atomic<long> attempts{0};
        auto make = [&](long i) {
            // Retries until an attempt yields a puzzle. The seed arguments depend on the index and
            // attempt, not on the thread: seed 1 with index 2 passes 3, with attempts 0, 1, 2 and
            // so on.
            for (long attempt = 0;; ++attempt) {
                ++attempts;
                if (auto made =
                        GenerateCandidate(AttemptSeed(seed + static_cast<std::uint64_t>(i), level, attempt), level))
                    return *made;
            }
        };
        const stepcheck::Tally grader = Parallel(generated, threads, [&](long i, auto& tally) {
            const GeneratedPuzzle made = make(i);
            stepcheck::CheckGraderPath(made.puzzle, made.solution, tally);
        });
        const stepcheck::Tally explain = Parallel(generated, threads, [&](long i, auto& tally) {
            // Generates again with the grader sweep's arguments instead of storing puzzles between
            // sweeps, so the printed time includes generating twice.
            const GeneratedPuzzle made = make(i);
            stepcheck::CheckExplainPath(made.puzzle, made.solution, tally);
        });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << generated << " generated " << DifficultyName(level) << " puzzles (seed " << seed
                  << "), grader steps:\n"
                  << grader.Report() << "Explain steps (followed from the start without notes):\n"
                  << explain.Report() << "(" << seconds << " s)\n";
        invalid += grader.Invalid() + explain.Invalid();
    }
    return invalid == 0 ? 0 : 1;
}
