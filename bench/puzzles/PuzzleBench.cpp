// Exact solver and grader throughput: the 900 shipped puzzles, and minimal puzzles the grader cannot solve.
#include "game/logic/ExactSolver.h"
#include "game/logic/Generator.h"
#include "game/logic/Grader.h"
#include "tools/puzzlegen/PuzzleFile.h"

#include <benchmark/benchmark.h>

using namespace logic;
using namespace puzzlegen;

namespace {

// The shipped stages of one difficulty, or of all three when `difficulty` is 3.
const std::vector<Values>& Shipped(int difficulty) {
    static const auto table = [] {
        std::array<std::vector<Values>, 4> lists;
        if (const auto stages = ReadPuzzleFile(SUDOKU_PUZZLE_FILE)) {
            for (int d = 0; d < 3; ++d) {
                for (const StoredPuzzle& stored : (*stages)[d]) {
                    lists[d].push_back(stored.puzzle);
                    lists[3].push_back(stored.puzzle);
                }
            }
        }
        return lists;
    }();
    return table[difficulty];
}

// 200 minimal, unsymmetric puzzles (fewest givens) that need guessing beyond the grader's techniques: the hard
// case for a backtracking solver. Fixed seeds keep the set the same from run to run.
const std::vector<Values>& HardSet() {
    static const auto set = [] {
        std::vector<Values> list;
        for (std::uint64_t seed = 1; list.size() < 200; ++seed) {
            const GeneratedPuzzle minimal = GenerateMinimal(seed);
            if (!minimal.grade.solved) list.push_back(minimal.puzzle);
        }
        return list;
    }();
    return set;
}

void RunSolver(benchmark::State& state, const std::vector<Values>& puzzles) {
    if (puzzles.empty()) {
        state.SkipWithError("no puzzles");
        return;
    }
    for (auto _ : state) {
        for (const Values& puzzle : puzzles)
            benchmark::DoNotOptimize(CountSolutions(puzzle, 2));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(puzzles.size()));
}

void BM_ExactSolverShipped(benchmark::State& state) { RunSolver(state, Shipped(3)); }
void BM_ExactSolverHardSet(benchmark::State& state) { RunSolver(state, HardSet()); }

// Grading one difficulty's 300 stages; items per second is puzzles graded per second.
void BM_GraderShipped(benchmark::State& state) {
    const auto& puzzles = Shipped(static_cast<int>(state.range(0)));
    if (puzzles.empty()) {
        state.SkipWithError("no puzzles");
        return;
    }
    for (auto _ : state) {
        for (const Values& puzzle : puzzles)
            benchmark::DoNotOptimize(GradePuzzle(puzzle).score);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(puzzles.size()));
    state.SetLabel(state.range(0) == 0 ? "easy" : state.range(0) == 1 ? "normal" : "hard");
}

// Grading a puzzle the grader gets stuck on (it tries every technique before giving up).
void BM_GraderHardSet(benchmark::State& state) {
    for (auto _ : state) {
        for (const Values& puzzle : HardSet())
            benchmark::DoNotOptimize(GradePuzzle(puzzle).score);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(HardSet().size()));
}

// One generation attempt of a difficulty (most Normal and Hard attempts miss their band).
void BM_GenerateAttempt(benchmark::State& state) {
    const auto difficulty = static_cast<Difficulty>(state.range(0));
    std::uint64_t seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateCandidate(seed++, difficulty));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(DifficultyName(difficulty)));
}

} // namespace

BENCHMARK(BM_ExactSolverShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactSolverHardSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraderShipped)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraderHardSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateAttempt)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
