// How long finding the next step takes on the shipped puzzles: their starting boards and boards halfway solved
// (the first half of the grader's placements made, no notes), per difficulty, and on the slowest single board.
#include "game/logic/Explanation.h"
#include "game/logic/Generator.h"
#include "game/logic/Grader.h"
#include "game/screens/learn/LearnExamples.h"
#include "tools/puzzlegen/PuzzleFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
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

// Expert boards of free play (generated from a fixed seed), at their start and halfway, no notes.
const std::vector<PlayerBoard>& ExpertBoards() {
    static const auto boards = [] {
        std::vector<PlayerBoard> list;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            const auto made = GeneratePuzzle(Difficulty::Expert, seed);
            if (!made) continue;
            PlayerBoard start{made->puzzle, {}, made->solution};
            list.push_back(start);
            std::vector<Step> trace;
            GradePuzzle(made->puzzle, kHardestTechnique, &trace);
            std::vector<CellDigit> placed;
            for (const Step& step : trace)
                placed.insert(placed.end(), step.placements.begin(), step.placements.end());
            for (std::size_t k = 0; k < placed.size() / 2; ++k)
                start.digits[placed[k].cell] = placed[k].digit;
            list.push_back(start);
        }
        return list;
    }();
    return boards;
}

// Explains every Expert board once per iteration (the new techniques are tried only there).
void BM_NextStepExpert(benchmark::State& state) {
    const std::vector<PlayerBoard>& boards = ExpertBoards(); // generated before the timing
    for (auto _ : state) {
        for (const PlayerBoard& board : boards)
            benchmark::DoNotOptimize(ExplainWalk(board));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(ExpertBoards().size()));
}
BENCHMARK(BM_NextStepExpert)->Unit(benchmark::kMillisecond);

// The slowest of all boards a player meets (the shipped stages' 1800 and 80 Expert ones, picked by timing each
// once in the set-up), explained on its own with all the techniques.
void BM_NextStepSlowestBoard(benchmark::State& state) {
    const PlayerBoard* slowest = nullptr;
    double worst = -1;
    std::vector<const std::vector<PlayerBoard>*> sets = {&ExpertBoards()};
    for (int level = 0; level < 3; ++level) {
        for (bool halfway : {false, true})
            sets.push_back(&Boards(level, halfway));
    }
    for (const auto* set : sets) {
        {
            for (const PlayerBoard& board : *set) {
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
    const std::vector<Explanation> walk = ExplainWalk(*slowest);
    std::string label =
        std::to_string(walk.size()) + " step(s), ending with " + std::string(TechniqueName(walk.back().technique));
    state.SetLabel(label);
    for (auto _ : state)
        benchmark::DoNotOptimize(ExplainWalk(*slowest));
}
BENCHMARK(BM_NextStepSlowestBoard)->Unit(benchmark::kMicrosecond);

// What turning to a page of the techniques book computes: the example's position before the technique's first
// use, its step and its sentences are built from this (the average over the 28 pages).
void BM_LearnPageSetUp(benchmark::State& state) {
    for (auto _ : state) {
        for (Technique technique : AllTechniques())
            benchmark::DoNotOptimize(screens::learn::ExampleOf(technique));
    }
    state.SetItemsProcessed(state.iterations() * kTechniqueCount);
}
BENCHMARK(BM_LearnPageSetUp)->Unit(benchmark::kMicrosecond);

} // namespace
