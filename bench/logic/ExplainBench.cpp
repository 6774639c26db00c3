// How long finding the next step takes on the shipped puzzles: their starting boards and boards halfway solved
// (the first half of the grader's placements made, no notes), per difficulty, and on the slowest single board.
#include "game/logic/Explanation.h"
#include "game/logic/Grader.h"
#include "tools/puzzlegen/PuzzleFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace logic;

namespace {

// The boards of one difficulty (0-2), at the start or halfway.
const std::vector<PlayerBoard>& Boards(int level, bool halfway) {
    static const auto all = [] {
        std::array<std::array<std::vector<PlayerBoard>, 2>, 3> boards;
        const auto stages = puzzlegen::ReadPuzzleFile(SUDOKU_PUZZLE_FILE);
        if (!stages) return boards;
        for (int l = 0; l < 3; ++l) {
            for (const auto& stored : (*stages)[l]) {
                PlayerBoard start{stored.puzzle, {}, stored.solution};
                boards[l][0].push_back(start);
                std::vector<Step> trace;
                GradePuzzle(stored.puzzle, kHardestTechnique, &trace);
                std::vector<CellDigit> placed;
                for (const Step& step : trace)
                    placed.insert(placed.end(), step.placements.begin(), step.placements.end());
                for (std::size_t k = 0; k < placed.size() / 2; ++k)
                    start.digits[placed[k].cell] = placed[k].digit;
                boards[l][1].push_back(start);
            }
        }
        return boards;
    }();
    return all[level][halfway ? 1 : 0];
}

// Explains every board of the set once per iteration; the rate is boards per second.
void BM_NextStep(benchmark::State& state) {
    const auto& boards = Boards(static_cast<int>(state.range(0)), state.range(1) != 0);
    if (boards.empty()) {
        state.SkipWithError("cannot read the puzzle file");
        return;
    }
    for (auto _ : state) {
        for (const PlayerBoard& board : boards)
            benchmark::DoNotOptimize(ExplainNextStep(board));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(boards.size()));
}
BENCHMARK(BM_NextStep)->ArgNames({"level", "halfway"})->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// The slowest of all 1800 boards (picked by timing each once in the set-up), explained on its own.
void BM_NextStepSlowestBoard(benchmark::State& state) {
    const PlayerBoard* slowest = nullptr;
    double worst = -1;
    for (int level = 0; level < 3; ++level) {
        for (bool halfway : {false, true}) {
            for (const PlayerBoard& board : Boards(level, halfway)) {
                const auto start = std::chrono::steady_clock::now();
                for (int k = 0; k < 5; ++k)
                    benchmark::DoNotOptimize(ExplainNextStep(board));
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (seconds > worst) {
                    worst = seconds;
                    slowest = &board;
                }
            }
        }
    }
    if (!slowest) {
        state.SkipWithError("cannot read the puzzle file");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ExplainNextStep(*slowest));
}
BENCHMARK(BM_NextStepSlowestBoard)->Unit(benchmark::kMicrosecond);

} // namespace
