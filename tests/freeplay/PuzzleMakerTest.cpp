// The puzzle maker: a taken puzzle fits its band and has one solution, the next one is made ahead, the worker
// stops when the maker goes, and the threadless mode makes puzzles in Pump.
#include "game/freeplay/PuzzleMaker.h"
#include "game/freeplay/FreeBands.h"

#include "game/logic/Bands.h"
#include "game/logic/ExactSolver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using logic::Difficulty;

// Waits (without a time limit the test would assert on) until the maker has a puzzle of the difficulty.
logic::GeneratedPuzzle Await(freeplay::PuzzleMaker& maker, Difficulty difficulty) {
    for (;;) {
        if (auto made = maker.Take(difficulty)) return *made;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(PuzzleMakerTest, ATakenPuzzleFitsItsBandWithOneSolutionAndTheNextIsMadeAhead) {
    std::atomic<int> readies{0};
    freeplay::PuzzleMaker maker(2027);
    maker.onReady = [&readies] { ++readies; };
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        SCOPED_TRACE(int(difficulty));
        maker.Order(difficulty);
        const auto first = Await(maker, difficulty);
        EXPECT_EQ(logic::CountSolutions(first.puzzle, 2), 1);
        EXPECT_EQ(logic::BandOfPuzzle(first.puzzle), difficulty);
        EXPECT_EQ(logic::SolveUnique(first.puzzle), first.solution);
        // Taking ordered the next one: it comes without another order, and differs.
        const auto second = Await(maker, difficulty);
        EXPECT_NE(second.puzzle, first.puzzle);
        EXPECT_EQ(logic::BandOfPuzzle(second.puzzle), difficulty);
    }
    EXPECT_GE(readies.load(), 6);
}

TEST(PuzzleMakerTest, TheSameSeedMakesTheSamePuzzlesAndTheThreadlessModeMakesThemInPump) {
    freeplay::PuzzleMaker threaded(99);
    freeplay::PuzzleMaker threadless(99, false);
    threaded.Order(Difficulty::Normal);
    threadless.Order(Difficulty::Normal);
    EXPECT_FALSE(threadless.IsReady(Difficulty::Normal)); // nothing happens between pumps
    while (!threadless.IsReady(Difficulty::Normal))
        threadless.Pump(1);
    const auto pumped = *threadless.Take(Difficulty::Normal);
    EXPECT_EQ(Await(threaded, Difficulty::Normal).puzzle, pumped.puzzle);
}

TEST(PuzzleMakerTest, GoingAwayWhileAHardPuzzleIsUnderWayStopsTheWorker) {
    for (int i = 0; i < 5; ++i) {
        freeplay::PuzzleMaker maker{std::uint64_t(i)};
        maker.Order(Difficulty::Hard);
        maker.Order(Difficulty::Normal);
    } // each destructor joins the worker between two attempts; a worker left running would hang the test
}

TEST(FreeBandsTest, TheGeneratedBandsAreOfferedAndMapToTheirDifficulties) {
    for (int band = 0; band < 3; ++band) {
        EXPECT_TRUE(freeplay::IsBandOffered(band)) << band;
        EXPECT_EQ(freeplay::DifficultyOfBand(band), logic::DifficultyFromLevel(band));
    }
    EXPECT_EQ(freeplay::DifficultyOfBand(freeplay::kOwnBand), std::nullopt);
    EXPECT_FALSE(freeplay::IsBandOffered(-1));
    EXPECT_FALSE(freeplay::IsBandOffered(freeplay::kBandCount));
}

} // namespace
