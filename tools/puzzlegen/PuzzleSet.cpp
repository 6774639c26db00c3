// Parallel batches of attempts; each attempt's seed depends only on its index, so results are reproducible.
#include "tools/puzzlegen/PuzzleSet.h"

#include "game/logic/Random.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <set>
#include <string>
#include <thread>

namespace puzzlegen {

namespace {

std::vector<std::optional<GeneratedPuzzle>> RunBatch(std::uint64_t seed, Difficulty difficulty, long first, long count,
                                                     int threads) {
    std::vector<std::optional<GeneratedPuzzle>> results(static_cast<std::size_t>(count));
    std::atomic<long> next{0};
    auto work = [&] {
        for (long i = next++; i < count; i = next++) {
            results[static_cast<std::size_t>(i)] =
                GenerateCandidate(AttemptSeed(seed, difficulty, first + i), difficulty);
        }
    };
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (auto& worker : workers)
        worker.join();
    return results;
}

bool RatedBefore(const GeneratedPuzzle& a, const GeneratedPuzzle& b) {
    if (a.grade.score != b.grade.score) return a.grade.score < b.grade.score;
    if (a.grade.hardest != b.grade.hardest) return a.grade.hardest < b.grade.hardest;
    // More givens first among equals: an easier look for the same work.
    const int givensA = CountGivens(a.puzzle);
    const int givensB = CountGivens(b.puzzle);
    if (givensA != givensB) return givensA > givensB;
    return ToLine(a.puzzle) < ToLine(b.puzzle);
}

// Indices of a sorted pool whose ratings follow a straight line from the first puzzle's up to `high`:
// each stage takes the last unused puzzle rated at or below its target, or the next one when none is left.
std::vector<long> RampPicks(const std::vector<GeneratedPuzzle>& pool, int count, int high) {
    const auto size = static_cast<long>(pool.size());
    const int low = pool.front().grade.score;
    std::vector<long> picks;
    long next = 0;
    for (int i = 0; i < count; ++i) {
        const double target = count == 1 ? low : low + (high - low) * static_cast<double>(i) / (count - 1);
        const long lastAllowed = size - (count - i);
        while (next < lastAllowed && pool[static_cast<std::size_t>(next + 1)].grade.score <= target)
            ++next;
        picks.push_back(next++);
    }
    return picks;
}

} // namespace

PuzzleSet GeneratePuzzleSet(const GenerationOptions& options, GenerationReport* report) {
    const int threads =
        options.threads > 0 ? options.threads : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const auto wanted = static_cast<std::size_t>(options.stages) * static_cast<std::size_t>(options.poolFactor);
    PuzzleSet set;
    std::set<std::string> seen;
    for (Difficulty difficulty : kStageDifficulties) {
        std::vector<GeneratedPuzzle> pool;
        long attempts = 0;
        while (pool.size() < wanted) {
            for (auto& result : RunBatch(options.seed, difficulty, attempts, options.batchSize, threads)) {
                if (result && seen.insert(ToLine(result->puzzle)).second) pool.push_back(std::move(*result));
            }
            attempts += options.batchSize;
        }
        if (report != nullptr) {
            report->attempts[static_cast<int>(difficulty)] = attempts;
            report->accepted[static_cast<int>(difficulty)] = static_cast<long>(pool.size());
        }
        set[static_cast<int>(difficulty)] = SelectStages(std::move(pool), options.stages);
    }
    return set;
}

std::vector<GeneratedPuzzle> SelectStages(std::vector<GeneratedPuzzle> pool, int count) {
    std::sort(pool.begin(), pool.end(), RatedBefore);
    std::vector<GeneratedPuzzle> stages;
    if (static_cast<long>(pool.size()) < count || count <= 0) return stages;
    // Try every top rating and keep the one whose stages rise with the smallest largest step: where the pool
    // thins out, a straight rise would otherwise run ahead into the rare hardest few and make the last stages jump.
    std::vector<long> picks;
    int bestJump = INT_MAX;
    for (auto top = pool.rbegin(); top != pool.rend(); ++top) {
        if (top != pool.rbegin() && top->grade.score == (top - 1)->grade.score) continue;
        std::vector<long> tried = RampPicks(pool, count, top->grade.score);
        int jump = 0;
        for (std::size_t i = 1; i < tried.size(); ++i) {
            jump = std::max(jump, pool[static_cast<std::size_t>(tried[i])].grade.score -
                                      pool[static_cast<std::size_t>(tried[i - 1])].grade.score);
        }
        if (jump < bestJump) {
            bestJump = jump;
            picks = std::move(tried);
        }
    }
    for (long pick : picks)
        stages.push_back(pool[static_cast<std::size_t>(pick)]);
    return stages;
}

} // namespace puzzlegen
